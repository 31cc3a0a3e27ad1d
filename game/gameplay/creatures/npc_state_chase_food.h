#pragma once
#include "game/gameplay/creatures/npc_state.h"

namespace rw {

// Runs at the food in sight (the run is the controller's attack) and eats it on touch.
class NPCStateChaseFood : public NPCState {
 public:
  using NPCState::NPCState;
  void StateUpdate(float currentStateTime) override;

 protected:
  void OnTouch(GameObject& other) override;
};

}  // namespace rw
