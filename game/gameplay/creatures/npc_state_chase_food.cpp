#include "game/gameplay/creatures/npc_state_chase_food.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "game/gameplay/creatures/npc_controller.h"

namespace rw {

void NPCStateChaseFood::StateUpdate(float) {
  NPCController* c = controller.Get();
  if (!c) return;
  if (c->seeRight) {
    c->moveDir = {1, 0};
    c->Face(true);
  } else if (c->seeLeft) {
    c->moveDir = {-1, 0};
    c->Face(false);
  } else {
    return;
  }
  c->targetRB = c->rayHit.rigidbody;
}

void NPCStateChaseFood::StateContactEnter(const Collision2D& contact) {
  if (GameObject* other = contact.gameObject.Get()) EatOnTouch(*other);
}

void NPCStateChaseFood::StateTriggerEnter(Collider2D& collider) { EatOnTouch(collider.gameObject()); }

void NPCStateChaseFood::EatOnTouch(GameObject& other) {
  NPCController* c = controller.Get();
  if (!c || !c->isAlive || !c->chaseFood || other.tag != "Food") return;
  if (auto* food = other.GetComponent<IKillInterface>()) food->Kill();
  c->ChangeState(FSM::StateType::NPC_STATE_EAT);
}

}  // namespace rw
