#pragma once
#include "engine/physics/joint_2d.h"

namespace rw {

// A joint that holds a point of this object to a point of the connected body: `anchor` in this
// object's local space, `connectedAnchor` in the connected body's (world coordinates without
// one). With `autoConfigureConnectedAnchor` the connected anchor is taken from where the anchor
// is when the joint is made; switching that off keeps the value worked out last.
class AnchoredJoint2D : public Joint2D {
 public:
  glm::vec2 anchor() const { return anchor_; }
  void SetAnchor(glm::vec2 anchor);
  glm::vec2 connectedAnchor() const { return connectedAnchor_; }
  void SetConnectedAnchor(glm::vec2 anchor);
  bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
  void SetAutoConfigureConnectedAnchor(bool automatic);

  void Fields(FieldVisitor& v) override;

 protected:
  // The two anchors in world coordinates, after the connected one is configured if it is automatic.
  struct WorldAnchors {
    glm::vec2 own;
    glm::vec2 connected;
  };
  WorldAnchors PlaceAnchors(JointBuilder& builder);

 private:
  glm::vec2 anchor_{0};
  glm::vec2 connectedAnchor_{0};
  bool autoConfigureConnectedAnchor_ = true;
};

}  // namespace rw
