/*
 * Stops the creature on entry and plays its eating animation.
 */
#include "game/gameplay/creatures/npc_state_eat.h"

#include "game/gameplay/creatures/npc_controller.h"

namespace rw {

void NPCStateEat::StateEnter(const FSM::StateArgs& objs) {
  NPCState::StateEnter(objs);
  NPCController* c = controller.Get();
  if (!c) return;
  // From here on NPCController::Update returns before casting rays.
  c->isEatFood = true;
  c->SetTrigger(c->AnimEat);
  c->Stop();
}

}  // namespace rw
