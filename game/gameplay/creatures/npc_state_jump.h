#pragma once
#include "game/gameplay/creatures/npc_state.h"

namespace rw {

// Waits out a spring's carry (the body is kinematic while it flies), then stands.
class NPCStateJump : public NPCState {
 public:
  using NPCState::NPCState;
  void StateUpdate(float currentStateTime) override;
};

}  // namespace rw
