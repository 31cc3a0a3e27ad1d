/*
 * Builds a Box2D revolute joint from the hinge's limits and motor. Settings are kept in degrees
 * and turned into radians in Build, and jointAngle converts back. Each setter stores its value and
 * calls Rebuild.
 */
#include "engine/physics/hinge_joint_2d.h"

#include <algorithm>

#include "engine/assets/field_codec.h"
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
  AnchoredJoint2D::Fields(v);
  v("useLimits", useLimits_);
  v("limits", limits_);
  v("useMotor", useMotor_);
  v("motor", motor_);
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

// The cast relies on Build creating a revolute joint and no other kind.
float HingeJoint2D::jointAngle() const {
  if (!isHolding()) return 0;
  return glm::degrees(reinterpret_cast<const b2RevoluteJoint*>(nativeJoint())->GetJointAngle());
}

void HingeJoint2D::Build(JointBuilder& builder) {
  const auto [own, other] = PlaceAnchors(builder);
  b2RevoluteJointDef def;
  builder.Place(def, own, other);
  // The pose at this moment counts as angle zero for limits and jointAngle: bodies at 30 and 10
  // degrees start at 0, not 20. Another Build starts from zero again.
  def.referenceAngle = def.bodyB->GetAngle() - def.bodyA->GetAngle();
  def.collideConnected = enableCollision();
  def.enableLimit = useLimits_;
  // Limits may come in either order: min 90 and max -45 give -45 to 90.
  def.lowerAngle = glm::radians(std::min(limits_.min, limits_.max));
  def.upperAngle = glm::radians(std::max(limits_.min, limits_.max));
  def.enableMotor = useMotor_;
  def.motorSpeed = glm::radians(motor_.motorSpeed);
  def.maxMotorTorque = motor_.maxMotorTorque;
  builder.Create(def);
}

}  // namespace rw
