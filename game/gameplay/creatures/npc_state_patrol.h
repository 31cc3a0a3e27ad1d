#pragma once
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/game_object.h"
#include "game/gameplay/creatures/npc_state.h"

namespace rw {

// Walks between the two patrol limits, turning at them and (with a cool-down) at contacts.
class NPCStatePatrol : public NPCState {
 public:
  static constexpr float kTurnDuration = 0.2f;  // seconds of the tweened turn

  using NPCState::NPCState;
  glm::vec3 leftEulerAngles{0, 180, 0};
  glm::vec3 rightEulerAngles{0, 0, 0};
  glm::vec3 patrolDir{1, 0, 0};
  glm::vec3 currentAngle{0, 0, 0};
  bool isTurnReady = true;
  float turnInterval = 0.5f;  // seconds between two contact turns
  float turnIntervalTime = 0;

  void StateEnter(const FSM::StateArgs& objs) override;
  void StateUpdate(float currentStateTime) override;
  void StatePhysicsUpdate(float currentStateTime) override;

 protected:
  void OnTouch(GameObject& other) override { NoCollisionDetection(other.tag); }

 private:
  void NoCollisionDetection(const std::string& tag);
  void Turn();
};

}  // namespace rw
