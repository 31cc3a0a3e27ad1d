/*
 * Holds a body's settings and passes changes on to its Box2D body while one exists. OnEnable has
 * PhysicsScene add the body, and OnDisable or the destructor has it removed, so body_ may be null
 * and the methods check it first. Getters for pose and velocity read Box2D when they can, and
 * otherwise the transform or the stored value. Angles are degrees in this interface and radians in
 * Box2D.
 */
#include "engine/physics/rigidbody_2d.h"

#include <algorithm>

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/physics/internal/box2d_vectors.h"
#include "engine/physics/internal/physics_body.h"
#include "engine/physics/internal/physics_scene.h"

namespace rw {

RW_ENUM_NAMES(RigidbodyType2D, "Dynamic", "Kinematic", "Static");
RW_ENUM_NAMES(CollisionDetectionMode2D, "Discrete", "Continuous");
// The list covers each value from 0 to 7, including combinations without an enumerator:
// FreezePositionX | FreezeRotation is 1 + 4 = 5, the sixth name.
RW_ENUM_NAMES(RigidbodyConstraints2D, "None", "FreezePositionX", "FreezePositionY", "FreezePosition", "FreezeRotation",
              "FreezePositionXAndRotation", "FreezePositionYAndRotation", "FreezeAll");
RW_REGISTER_COMPONENT(Rigidbody2D);

void Rigidbody2D::Fields(FieldVisitor& v) {
  v("bodyType", bodyType_);
  v("simulated", simulated_);
  v("mass", mass_);
  v("gravityScale", gravityScale_);
  v("drag", drag_);
  v("angularDrag", angularDrag_);
  v("constraints", constraints_);
  v("collisionDetection", collisionDetection_);
}

void Rigidbody2D::OnEnable() { PhysicsScene::Of(world()).AddBody(*this); }

void Rigidbody2D::OnDisable() {
  if (body_) PhysicsScene::Of(world()).RemoveBody(*this, IsDestroying() || gameObject().IsDestroying());
}

// Handles a body still present when the component dies. Find may return null here, and then there
// is no scene left to remove it from.
Rigidbody2D::~Rigidbody2D() {
  if (body_)
    if (PhysicsScene* scene = PhysicsScene::Find(world())) scene->RemoveBody(*this, true);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  bodyType_ = type;
  if (!body_) return;
  const b2BodyType native = type == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                            : type == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                                 : b2_staticBody;
  // SetType destroys the body's contacts, so an unchanged type is left alone.
  if (body_->body->GetType() == native) return;
  body_->body->SetType(native);
  // Box2D recomputes mass from the shapes' densities when the type changes, so the configured mass
  // has to be applied again.
  PhysicsScene::Of(world()).ApplyMass(*body_);
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
  SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetSimulated(bool simulated) {
  simulated_ = simulated;
  if (body_) body_->body->SetEnabled(simulated);
}

glm::vec2 Rigidbody2D::position() const {
  return body_ ? Glm(body_->body->GetPosition()) : glm::vec2(transform().position());
}

void Rigidbody2D::SetPosition(glm::vec2 position) {
  if (!body_) {
    transform().SetPosition(position);
    return;
  }
  body_->body->SetTransform(B2(position), body_->body->GetAngle());
  // Writes the new pose to the transform at once, so that code reading it before the next step
  // sees the teleport.
  PhysicsScene::Of(world()).WritePose(*body_);
}

float Rigidbody2D::rotation() const {
  return body_ ? glm::degrees(body_->body->GetAngle()) : transform().eulerAngles().z;
}

void Rigidbody2D::SetRotation(float degrees) {
  if (!body_) {
    // Only the z angle belongs to 2D physics; x and y are kept.
    glm::vec3 euler = transform().eulerAngles();
    transform().SetEulerAngles({euler.x, euler.y, degrees});
    return;
  }
  body_->body->SetTransform(body_->body->GetPosition(), glm::radians(degrees));
  PhysicsScene::Of(world()).WritePose(*body_);
}

// Only records a target for the scene, and a second call before it is used replaces the first. A
// static body has no velocity to carry it there, so it is teleported, as is an object without a
// body.
void Rigidbody2D::MovePosition(glm::vec2 position) {
  if (!body_ || bodyType_ == RigidbodyType2D::Static) {
    SetPosition(position);
    return;
  }
  body_->moving = true;
  body_->moveTarget = B2(position);
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (!body_ || bodyType_ == RigidbodyType2D::Static) {
    SetRotation(degrees);
    return;
  }
  body_->rotating = true;
  body_->rotateTarget = glm::radians(degrees);
}

glm::vec2 Rigidbody2D::velocity() const { return body_ ? Glm(body_->body->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(glm::vec2 velocity) {
  velocity_ = velocity;
  if (!body_) return;
  body_->body->SetLinearVelocity(B2(velocity));
  // During a pending move the scene's record carries a velocity of its own, which has to follow
  // the new value too.
  if (body_->moving) body_->keptVelocity = B2(velocity);
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? glm::degrees(body_->body->GetAngularVelocity()) : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (body_) body_->body->SetAngularVelocity(glm::radians(degreesPerSecond));
}

// Without a body the push is lost, not stored. An impulse changes velocity at once, while a force
// acts over the next step: on mass 2, an impulse of 4 adds 2, and a force of 4 over 0.02 s adds
// 0.04. The true argument wakes a sleeping body.
void Rigidbody2D::AddForce(glm::vec2 force, ForceMode2D mode) {
  if (!body_) return;
  if (mode == ForceMode2D::Impulse)
    body_->body->ApplyLinearImpulseToCenter(B2(force), true);
  else
    body_->body->ApplyForceToCenter(B2(force), true);
}

// A push away from the centre of mass also turns the body: a force of (0, 3) applied 2 units to
// its right gives a torque of 6.
void Rigidbody2D::AddForceAtPosition(glm::vec2 force, glm::vec2 worldPoint, ForceMode2D mode) {
  if (!body_) return;
  if (mode == ForceMode2D::Impulse)
    body_->body->ApplyLinearImpulse(B2(force), B2(worldPoint), true);
  else
    body_->body->ApplyForce(B2(force), B2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!body_) return;
  if (mode == ForceMode2D::Impulse)
    body_->body->ApplyAngularImpulse(torque, true);
  else
    body_->body->ApplyTorque(torque, true);
}

void Rigidbody2D::SetMass(float mass) {
  // Zero and negative masses are raised to this minimum, which keeps the mass positive.
  mass_ = std::max(mass, 1e-4f);
  if (body_) PhysicsScene::Of(world()).ApplyMass(*body_);
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_) body_->body->SetGravityScale(scale);
}

void Rigidbody2D::SetDrag(float drag) {
  drag_ = drag;
  if (body_) body_->body->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  angularDrag_ = drag;
  if (body_) body_->body->SetAngularDamping(drag);
}

// constraints_ is assigned first because freezeRotation() reads it below.
void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
  constraints_ = constraints;
  if (!body_) return;
  body_->frozen = HasFlag(constraints, RigidbodyConstraints2D::FreezePositionX) ||
                  HasFlag(constraints, RigidbodyConstraints2D::FreezePositionY);
  if (body_->body->IsFixedRotation() != freezeRotation()) {
    body_->body->SetFixedRotation(freezeRotation());
    // SetFixedRotation makes Box2D recompute the mass, which would discard the configured one.
    PhysicsScene::Of(world()).ApplyMass(*body_);
  }
  // Also stops a spin that was set while rotation was already frozen, when the branch above is
  // skipped.
  if (freezeRotation()) body_->body->SetAngularVelocity(0);
}

// Touches only the rotation bit: freezing turns 3 into 7, and releasing turns 7 back into 3.
void Rigidbody2D::SetFreezeRotation(bool freeze) {
  const int flag = static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
  const int bits = static_cast<int>(constraints_);
  SetConstraints(static_cast<RigidbodyConstraints2D>(freeze ? bits | flag : bits & ~flag));
}

void Rigidbody2D::SetCollisionDetection(CollisionDetectionMode2D mode) {
  collisionDetection_ = mode;
  if (body_) body_->body->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->body->IsAwake(); }
void Rigidbody2D::WakeUp() {
  if (body_) body_->body->SetAwake(true);
}
// Box2D also clears the body's velocities and pending forces when it is put to sleep.
void Rigidbody2D::Sleep() {
  if (body_) body_->body->SetAwake(false);
}

glm::vec2 Rigidbody2D::worldCenterOfMass() const {
  return body_ ? Glm(body_->body->GetWorldCenter()) : glm::vec2(transform().position());
}

// Includes the spin: at 2 radians per second, a point 3 units right of the centre of mass moves
// (0, 6) faster than the centre.
glm::vec2 Rigidbody2D::GetPointVelocity(glm::vec2 worldPoint) const {
  return body_ ? Glm(body_->body->GetLinearVelocityFromWorldPoint(B2(worldPoint))) : velocity_;
}

}  // namespace rw
