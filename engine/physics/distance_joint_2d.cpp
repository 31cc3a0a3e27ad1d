/*
 * Turns the stored distance settings into a Box2D distance joint, measuring the length from the
 * anchors in automatic mode.
 */
#include "engine/physics/distance_joint_2d.h"

#include <algorithm>

#include "engine/assets/field_codec.h"
#include "engine/physics/internal/joint_builder.h"

namespace rw {

RW_REGISTER_COMPONENT(DistanceJoint2D);

void DistanceJoint2D::Fields(FieldVisitor& v) {
  AnchoredJoint2D::Fields(v);
  v("distance", distance_);
  v("autoConfigureDistance", autoConfigureDistance_);
  v("maxDistanceOnly", maxDistanceOnly_);
}

// Automatic mode goes off before the rebuild, or Build would measure over the given value.
void DistanceJoint2D::SetDistance(float distance) {
  distance_ = distance;
  autoConfigureDistance_ = false;
  Rebuild();
}

// Switching it off needs no rebuild: distance_ keeps the value it has now.
void DistanceJoint2D::SetAutoConfigureDistance(bool automatic) {
  autoConfigureDistance_ = automatic;
  if (automatic) Rebuild();
}

void DistanceJoint2D::SetMaxDistanceOnly(bool maxOnly) {
  maxDistanceOnly_ = maxOnly;
  Rebuild();
}

void DistanceJoint2D::Build(JointBuilder& builder) {
  const auto [own, other] = PlaceAnchors(builder);
  if (autoConfigureDistance_) distance_ = glm::length(own - other);
  // Anchors at (0, 0) and (3, 4) measure 5; coinciding ones are raised to b2_linearSlop, so the
  // length stays above zero.
  const float length = std::max(distance_, b2_linearSlop);
  b2DistanceJointDef def;
  builder.Place(def, own, other);
  def.length = length;
  def.minLength = maxDistanceOnly_ ? 0 : length;
  def.maxLength = length;
  def.collideConnected = enableCollision();
  builder.Create(def);
}

}  // namespace rw
