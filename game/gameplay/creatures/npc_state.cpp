/*
 * Binds a state to its creature on entry and turns contacts and triggers into one OnTouch call.
 */
#include "game/gameplay/creatures/npc_state.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "game/gameplay/creatures/npc_controller.h"

namespace rw {

void NPCState::StateEnter(const FSM::StateArgs& objs) {
  // Empty arguments, a null object or a missing component leave controller null, so states test
  // it.
  controller = objs.empty() || !objs[0] ? nullptr : objs[0]->GetComponent<NPCController>();
}

void NPCState::StateContactEnter(const Collision2D& contact) {
  if (GameObject* other = contact.gameObject.Get()) OnTouch(*other);
}

void NPCState::StateTriggerEnter(Collider2D& collider) { OnTouch(collider.gameObject()); }

}  // namespace rw
