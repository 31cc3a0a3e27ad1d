#pragma once
#include "game/gameplay/pickups/gem.h"

namespace rw {

// Orange: collecting it unlocks the exit door, without which the hero cannot end the level.
class Topaz final : public Gem {
 public:
  GemType gemType() const override { return GemType::Topaz; }
  void Trigger(Transform& trigger) override;
};

}  // namespace rw
