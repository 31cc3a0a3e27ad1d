#pragma once
#include "game/gameplay/pickups/gem.h"

namespace rw {

// Green: collecting it sets an elevator or a row of floating planks moving.
class Emerald final : public Gem {
 public:
  GemType gemType() const override { return GemType::Emerald; }
  void Trigger(Transform& trigger) override;
};

}  // namespace rw
