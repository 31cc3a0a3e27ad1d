#pragma once
#include "engine/core/component.h"
#include "game/core/game_interfaces.h"

namespace rw::test {

// Anything a hazard may kill: counts the calls.
class Victim : public Behaviour, public IKillInterface {
 public:
  int kills = 0;
  void Kill() override { ++kills; }
};

}  // namespace rw::test
