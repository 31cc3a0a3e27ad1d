/*
 * On entry triggers the idle animation, but only for creatures with isChangeInitialState off.
 */
#include "game/gameplay/creatures/npc_state_idle.h"

#include "game/gameplay/creatures/npc_controller.h"

namespace rw {

void NPCStateIdle::StateEnter(const FSM::StateArgs& objs) {
  NPCState::StateEnter(objs);
  if (NPCController* c = controller.Get(); c && !c->isChangeInitialState) c->SetTrigger("Idle");
}

}  // namespace rw
