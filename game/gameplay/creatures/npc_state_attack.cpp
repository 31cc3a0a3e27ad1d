#include "game/gameplay/creatures/npc_state_attack.h"

#include "game/gameplay/creatures/npc_controller.h"

namespace rw {

void NPCStateAttack::StateUpdate(float) {
  // Losing sight does not end the attack: the creature stands until something switches it.
  if (NPCController* c = controller.Get()) c->AimAtSight(c->SeesPrey(c->rayHit));
}

void NPCStateAttack::AttackEndCallback(GameObject& other) {
  NPCController* c = controller.Get();
  if (!c || !c->isAlive || !c->CanKill(other.tag)) return;
  auto* victim = other.GetComponent<IKillInterface>();
  if (!victim) return;
  c->killTarget = victim;
  c->SetTrigger(c->AnimAttack);
  c->Stop();
  c->KillTarget();
  c->ReturnAfter(NPCController::kReturnDelay);
}

}  // namespace rw
