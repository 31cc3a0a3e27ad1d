#pragma once
#include "game/gameplay/pickups/gem.h"

namespace rw {

// The green gem: starts an elevator or floating planks.
class Emerald final : public Gem {
 public:
  GemType gemType() const override { return GemType::Emerald; }
  void Trigger(Transform& trigger) override;
};

}  // namespace rw
