/*
 * Checks the body each update and switches to idle once it is no longer kinematic.
 */
#include "game/gameplay/creatures/npc_state_jump.h"

#include "engine/physics/rigidbody_2d.h"
#include "game/gameplay/creatures/npc_controller.h"

namespace rw {

void NPCStateJump::StateUpdate(float) {
  NPCController* c = controller.Get();
  Rigidbody2D* rb = c ? c->body() : nullptr;
  // Without a body it never switches by itself.
  if (rb && !rb->isKinematic()) c->ChangeState(FSM::StateType::NPC_STATE_IDLE);
}

}  // namespace rw
