#pragma once
#include "game/gameplay/creatures/npc_state.h"

namespace rw {

// Faces and runs at the prey in sight; kills it on touch and goes back after a moment.
class NPCStateAttack : public NPCState {
 public:
  using NPCState::NPCState;
  void StateUpdate(float currentStateTime) override;
  void StateContactEnter(const Collision2D& contact) override;
  void StateTriggerEnter(Collider2D& collider) override;

 private:
  void AttackEndCallback(GameObject& other);
};

}  // namespace rw
