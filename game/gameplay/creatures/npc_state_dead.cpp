/*
 * Entering this state carries out the death that NPCController::Kill requests.
 */
#include "game/gameplay/creatures/npc_state_dead.h"

#include "game/gameplay/creatures/npc_controller.h"

namespace rw {

void NPCStateDead::StateEnter(const FSM::StateArgs& objs) {
  // Sets controller, so it comes first.
  NPCState::StateEnter(objs);
  if (NPCController* c = controller.Get()) c->Die(true);
}

}  // namespace rw
