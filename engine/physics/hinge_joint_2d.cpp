#include "engine/physics/hinge_joint_2d.h"

#include <algorithm>

#include "engine/assets/codecs.h"
#include "engine/physics/internal/joint_builder.h"

namespace rw {

RW_REGISTER_COMPONENT(HingeJoint2D);

void JointAngleLimits2D::Fields(FieldVisitor& v) {
  v("min", min);
  v("max", max);
}

void JointMotor2D::Fields(FieldVisitor& v) {
  v("motorSpeed", motorSpeed);
  v("maxMotorTorque", maxMotorTorque);
}

void HingeJoint2D::Fields(FieldVisitor& v) {
  Joint2D::Fields(v);
  v("anchor", anchor_);
  v("connectedAnchor", connectedAnchor_);
  v("autoConfigureConnectedAnchor", autoConfigureConnectedAnchor_);
  v("useLimits", useLimits_);
  v("limits", limits_);
  v("useMotor", useMotor_);
  v("motor", motor_);
}

void HingeJoint2D::SetAnchor(glm::vec2 anchor) {
  anchor_ = anchor;
  Rebuild();
}

void HingeJoint2D::SetConnectedAnchor(glm::vec2 anchor) {
  connectedAnchor_ = anchor;
  Rebuild();
}

// Switching it off keeps the connected anchor worked out last, as the original runtime does.
void HingeJoint2D::SetAutoConfigureConnectedAnchor(bool automatic) {
  autoConfigureConnectedAnchor_ = automatic;
  if (automatic) Rebuild();
}

void HingeJoint2D::SetUseLimits(bool use) {
  useLimits_ = use;
  Rebuild();
}

void HingeJoint2D::SetLimits(JointAngleLimits2D limits) {
  limits_ = limits;
  Rebuild();
}

void HingeJoint2D::SetUseMotor(bool use) {
  useMotor_ = use;
  Rebuild();
}

void HingeJoint2D::SetMotor(JointMotor2D motor) {
  motor_ = motor;
  Rebuild();
}

float HingeJoint2D::jointAngle() const {
  if (!isHolding()) return 0;
  return glm::degrees(reinterpret_cast<const b2RevoluteJoint*>(nativeJoint())->GetJointAngle());
}

void HingeJoint2D::Build(JointBuilder& builder) {
  const glm::vec2 own = builder.OwnToWorld(anchor_);
  if (autoConfigureConnectedAnchor_) connectedAnchor_ = builder.WorldToConnected(own);
  const glm::vec2 other = builder.ConnectedToWorld(connectedAnchor_);
  b2RevoluteJointDef def;
  def.bodyA = builder.bodyA();
  def.bodyB = builder.bodyB();
  def.localAnchorA = def.bodyA->GetLocalPoint({other.x, other.y});
  def.localAnchorB = def.bodyB->GetLocalPoint({own.x, own.y});
  def.referenceAngle = def.bodyB->GetAngle() - def.bodyA->GetAngle();
  def.collideConnected = enableCollision();
  def.enableLimit = useLimits_;
  def.lowerAngle = glm::radians(std::min(limits_.min, limits_.max));
  def.upperAngle = glm::radians(std::max(limits_.min, limits_.max));
  def.enableMotor = useMotor_;
  def.motorSpeed = glm::radians(motor_.motorSpeed);
  def.maxMotorTorque = motor_.maxMotorTorque;
  builder.Create(def);
}

}  // namespace rw
