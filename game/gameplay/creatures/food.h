#pragma once
#include "engine/core/component.h"
#include "game/core/game_interfaces.h"

namespace rw {

// Bait: killing it stops it and moves it to "Dead", where creatures no longer see it.
class Food : public Behaviour, public IKillInterface {
 public:
  void Kill() override;
};

}  // namespace rw
