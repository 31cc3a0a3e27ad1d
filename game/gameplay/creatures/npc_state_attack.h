#pragma once
#include "engine/core/game_object.h"
#include "game/gameplay/creatures/npc_state.h"

namespace rw {

// Faces and runs at the prey in sight; kills it on touch and goes back after a moment.
class NPCStateAttack : public NPCState {
 public:
  using NPCState::NPCState;
  void StateUpdate(float currentStateTime) override;

 protected:
  void OnTouch(GameObject& other) override { AttackEndCallback(other); }

 private:
  void AttackEndCallback(GameObject& other);
};

}  // namespace rw
