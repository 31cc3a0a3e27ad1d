/*
 * Moves the creature along patrolDir each physics step, while StateUpdate and touches decide when
 * that direction changes. Each change goes through Turn, which rotates the model to match.
 */
#include "game/gameplay/creatures/npc_state_patrol.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "game/gameplay/creatures/npc_controller.h"

namespace rw {

void NPCStatePatrol::StateEnter(const FSM::StateArgs& objs) {
  NPCState::StateEnter(objs);
  if (NPCController* c = controller.Get()) c->SetTrigger("Walk");
  Turn();
}

void NPCStatePatrol::StateUpdate(float) {
  NPCController* c = controller.Get();
  if (!c || !c->leftPos || !c->rightPos) return;
  if (!isTurnReady) {
    turnIntervalTime += c->world().time().deltaTime;
    // With frames of 0.25 s and an interval of 0.5 s, contacts can turn it again after two frames.
    if (turnIntervalTime >= turnInterval) {
      isTurnReady = true;
      turnIntervalTime = 0;
    }
  }
  if (!c->isPointTurn) return;
  const float x = c->transform().position().x;
  // Limits set the direction instead of flipping it, so a creature still beyond one on the next
  // frame keeps heading back.
  if (x >= c->rightPos->position().x) {
    patrolDir = {-1, 0, 0};
    Turn();
  } else if (x <= c->leftPos->position().x) {
    patrolDir = {1, 0, 0};
    Turn();
  }
}

void NPCStatePatrol::StatePhysicsUpdate(float) {
  NPCController* c = controller.Get();
  if (!c) return;
  Transform& t = c->transform();
  t.SetPosition(t.position() + patrolDir * c->patrolSpeed * c->world().time().fixedDeltaTime);
}

void NPCStatePatrol::NoCollisionDetection(const std::string& tag) {
  NPCController* c = controller.Get();
  if (!c || !c->isColliderTurn || !isTurnReady) return;
  if (std::find(c->IgnoreTag.begin(), c->IgnoreTag.end(), tag) != c->IgnoreTag.end()) return;
  isTurnReady = false;
  patrolDir = -patrolDir;
  Turn();
}

void NPCStatePatrol::Turn() {
  NPCController* c = controller.Get();
  if (!c) return;
  // Exact comparison works because the direction is only set to or negated between unit values,
  // and -0 equals 0.
  currentAngle = patrolDir == glm::vec3(-1, 0, 0) ? leftEulerAngles : rightEulerAngles;
  // Completes a turn still in progress, so two tweens do not drive one rotation.
  c->world().system<TweenManager>().Complete(c->transform(), false);
  DORotate(c->transform(), currentAngle, kTurnDuration, RotateMode::FastBeyond360);
}

}  // namespace rw
