/*
 * Keeps the two anchors of a joint and works out their world positions for the builder. Setters
 * store the value and call Rebuild so that the joint follows it.
 */
#include "engine/physics/anchored_joint_2d.h"

#include "engine/assets/field_codec.h"
#include "engine/physics/internal/joint_builder.h"

namespace rw {

void AnchoredJoint2D::Fields(FieldVisitor& v) {
  Joint2D::Fields(v);
  v("anchor", anchor_);
  v("connectedAnchor", connectedAnchor_);
  v("autoConfigureConnectedAnchor", autoConfigureConnectedAnchor_);
}

void AnchoredJoint2D::SetAnchor(glm::vec2 anchor) {
  anchor_ = anchor;
  Rebuild();
}

void AnchoredJoint2D::SetConnectedAnchor(glm::vec2 anchor) {
  connectedAnchor_ = anchor;
  Rebuild();
}

void AnchoredJoint2D::SetAutoConfigureConnectedAnchor(bool automatic) {
  autoConfigureConnectedAnchor_ = automatic;
  if (automatic) Rebuild();
}

AnchoredJoint2D::WorldAnchors AnchoredJoint2D::PlaceAnchors(JointBuilder& builder) {
  const glm::vec2 own = builder.OwnToWorld(anchor_);
  // Overwrites the stored anchor with the point under our own, so both world anchors start out
  // together.
  if (autoConfigureConnectedAnchor_) connectedAnchor_ = builder.WorldToConnected(own);
  return {own, builder.ConnectedToWorld(connectedAnchor_)};
}

}  // namespace rw
