#pragma once
#include "engine/core/component.h"
#include "game/core/game_interfaces.h"

namespace rw {

// The hero's loss hook for hazards (Save), and a keyboard nudge for testing levels by hand.
class PlayerController : public Behaviour, public ISaveInterface {
 public:
  static constexpr float kNudge = 0.1f;  // world units per frame while A or D is held

  void Update() override;
  void Save() override;
};

}  // namespace rw
