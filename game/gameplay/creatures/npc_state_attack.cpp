#include "game/gameplay/creatures/npc_state_attack.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "game/gameplay/creatures/npc_controller.h"

namespace rw {

void NPCStateAttack::StateUpdate(float) {
  NPCController* c = controller.Get();
  if (!c) return;
  const bool prey = c->SeesPrey(c->rayHit);
  if (c->seeRight && prey) {
    c->moveDir = {1, 0};
    c->Face(true);
  } else if (c->seeLeft && prey) {
    c->moveDir = {-1, 0};
    c->Face(false);
  } else {
    return;
  }
  c->targetRB = c->rayHit.rigidbody;
}

void NPCStateAttack::StateContactEnter(const Collision2D& contact) {
  if (GameObject* other = contact.gameObject.Get()) AttackEndCallback(*other);
}

void NPCStateAttack::StateTriggerEnter(Collider2D& collider) { AttackEndCallback(collider.gameObject()); }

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
