/*
 * Launches a body in one of two ways. A ballistic launch sets the velocity once and leaves the
 * rest to physics. A flight to a target stores the aim and speed and makes the body kinematic, and
 * FixedUpdate then moves it step by step until the height matches.
 */
#include "game/gameplay/hero/jump_component.h"

#include <glm/geometric.hpp>

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/core/utilities.h"
#include "game/gameplay/hero/target_controller.h"

namespace rw {

RW_REGISTER_COMPONENT(JumpComponent);

namespace {
// A zero vector stays zero, because normalizing it would divide by zero and yield NaN.
glm::vec2 Unit(glm::vec2 v) { return glm::length(v) > 0 ? glm::normalize(v) : glm::vec2(0); }
}  // namespace

void JumpComponent::Fields(FieldVisitor& v) {
  v("jumpToTarget", jumpToTarget);
  v("jumpTargetPos", jumpTargetPos);
  v("jumpSpeed", jumpSpeed);
}

void JumpComponent::Start() { myRB = GetComponent<Rigidbody2D>(); }

// A spring may fire before Start has run.
Rigidbody2D* JumpComponent::Body() {
  if (!myRB) myRB = GetComponent<Rigidbody2D>();
  return myRB.Get();
}

void JumpComponent::Jump(glm::vec2 direction, float jumperForce) {
  Rigidbody2D* rb = Body();
  if (!rb) return;
  // While touchSpring is set, the hero's Update skips its landing check.
  if (auto* hero = rb->gameObject().GetComponent<TargetController>()) hero->touchSpring = true;
  jumpSpeed = Unit(direction) * jumperForce;
  rb->SetVelocity(jumpSpeed);
}

void JumpComponent::Jump(bool toTarget, GameObject* target, float jumperForce) {
  Rigidbody2D* rb = Body();
  if (!rb) return;
  jumpToTarget = toTarget && target;
  if (!jumpToTarget) {
    rb->SetVelocity({0, jumperForce});
    return;
  }
  jumpTargetPos = target->transform().position();
  jumpSpeed = Unit(glm::vec2(jumpTargetPos) - glm::vec2(transform().position())) * jumperForce;
  rb->SetIsKinematic(true);
}

void JumpComponent::FixedUpdate() {
  if (!jumpToTarget) return;
  Rigidbody2D* rb = Body();
  if (!rb) return;
  if (Utilities::ReachPos(transform().position().y, jumpTargetPos.y, kArrival)) {
    // The body becomes dynamic again on arrival, so that gravity and forces act on it once more.
    rb->SetIsKinematic(false);
    jumpToTarget = false;
    return;
  }
  rb->MovePosition(rb->position() + jumpSpeed * time().fixedDeltaTime);
}

}  // namespace rw
