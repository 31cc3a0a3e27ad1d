#pragma once
#include "game/gameplay/creatures/npc_state.h"

namespace rw {

// Stands; shows the idle pose unless the creature goes back to its initial state after attacks.
class NPCStateIdle : public NPCState {
 public:
  using NPCState::NPCState;
  void StateEnter(const FSM::StateArgs& objs) override;
};

}  // namespace rw
