#pragma once
#include "game/gameplay/creatures/npc_state.h"

namespace rw {

// Dies: it may still fall, but never walks, looks or attacks again.
class NPCStateDead : public NPCState {
 public:
  using NPCState::NPCState;
  void StateEnter(const FSM::StateArgs& objs) override;
};

}  // namespace rw
