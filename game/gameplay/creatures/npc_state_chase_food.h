#pragma once
#include "game/gameplay/creatures/npc_state.h"

namespace rw {

// Runs at the food in sight (the run is the controller's attack) and eats it on touch.
class NPCStateChaseFood : public NPCState {
 public:
  using NPCState::NPCState;
  void StateUpdate(float currentStateTime) override;
  void StateContactEnter(const Collision2D& contact) override;
  void StateTriggerEnter(Collider2D& collider) override;

 private:
  void EatOnTouch(GameObject& other);
};

}  // namespace rw
