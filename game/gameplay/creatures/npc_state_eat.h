#pragma once
#include "game/gameplay/creatures/npc_state.h"

namespace rw {

// Eats for good: the creature never looks or attacks again.
class NPCStateEat : public NPCState {
 public:
  using NPCState::NPCState;
  void StateEnter(const FSM::StateArgs& objs) override;
};

}  // namespace rw
