#pragma once
#include "game/gameplay/pickups/gem.h"

namespace rw {

// The orange gem: opens the exit door and lets the hero finish.
class Topaz final : public Gem {
 public:
  GemType gemType() const override { return GemType::Topaz; }
  void Trigger(Transform& trigger) override;
};

}  // namespace rw
