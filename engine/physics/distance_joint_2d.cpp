#include "engine/physics/distance_joint_2d.h"

#include <algorithm>

#include "engine/assets/codecs.h"
#include "engine/physics/internal/joint_builder.h"

namespace rw {

RW_REGISTER_COMPONENT(DistanceJoint2D);

void DistanceJoint2D::Fields(FieldVisitor& v) {
  Joint2D::Fields(v);
  v("anchor", anchor_);
  v("connectedAnchor", connectedAnchor_);
  v("autoConfigureConnectedAnchor", autoConfigureConnectedAnchor_);
  v("distance", distance_);
  v("autoConfigureDistance", autoConfigureDistance_);
  v("maxDistanceOnly", maxDistanceOnly_);
}

void DistanceJoint2D::SetAnchor(glm::vec2 anchor) {
  anchor_ = anchor;
  Rebuild();
}

void DistanceJoint2D::SetConnectedAnchor(glm::vec2 anchor) {
  connectedAnchor_ = anchor;
  Rebuild();
}

void DistanceJoint2D::SetAutoConfigureConnectedAnchor(bool automatic) {
  autoConfigureConnectedAnchor_ = automatic;
  if (automatic) Rebuild();
}

void DistanceJoint2D::SetDistance(float distance) {
  distance_ = distance;
  autoConfigureDistance_ = false;
  Rebuild();
}

void DistanceJoint2D::SetAutoConfigureDistance(bool automatic) {
  autoConfigureDistance_ = automatic;
  if (automatic) Rebuild();
}

void DistanceJoint2D::SetMaxDistanceOnly(bool maxOnly) {
  maxDistanceOnly_ = maxOnly;
  Rebuild();
}

void DistanceJoint2D::Build(JointBuilder& builder) {
  const glm::vec2 own = builder.OwnToWorld(anchor_);
  if (autoConfigureConnectedAnchor_) connectedAnchor_ = builder.WorldToConnected(own);
  const glm::vec2 other = builder.ConnectedToWorld(connectedAnchor_);
  if (autoConfigureDistance_) distance_ = glm::length(own - other);
  const float length = std::max(distance_, b2_linearSlop);
  b2DistanceJointDef def;
  def.bodyA = builder.bodyA();
  def.bodyB = builder.bodyB();
  def.localAnchorA = def.bodyA->GetLocalPoint({other.x, other.y});
  def.localAnchorB = def.bodyB->GetLocalPoint({own.x, own.y});
  def.length = length;
  def.minLength = maxDistanceOnly_ ? 0 : length;
  def.maxLength = length;
  def.collideConnected = enableCollision();
  builder.Create(def);
}

}  // namespace rw
