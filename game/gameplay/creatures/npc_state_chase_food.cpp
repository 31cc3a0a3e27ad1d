#include "game/gameplay/creatures/npc_state_chase_food.h"

#include "game/gameplay/creatures/npc_controller.h"

namespace rw {

void NPCStateChaseFood::StateUpdate(float) {
  // Whatever was seen is run at; the sight already chose food.
  if (NPCController* c = controller.Get()) c->AimAtSight(true);
}

void NPCStateChaseFood::OnTouch(GameObject& other) {
  NPCController* c = controller.Get();
  if (!c || !c->isAlive || !c->chaseFood || other.tag != "Food") return;
  if (auto* food = other.GetComponent<IKillInterface>()) food->Kill();
  c->ChangeState(FSM::StateType::NPC_STATE_EAT);
}

}  // namespace rw
