#pragma once
#include "engine/physics/joint_2d.h"

namespace rw {

// Keeps the anchors `distance` apart; with `maxDistanceOnly` they may come closer (a rope).
class DistanceJoint2D final : public Joint2D {
 public:
  glm::vec2 anchor() const { return anchor_; }
  void SetAnchor(glm::vec2 anchor);
  glm::vec2 connectedAnchor() const { return connectedAnchor_; }
  void SetConnectedAnchor(glm::vec2 anchor);
  bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
  void SetAutoConfigureConnectedAnchor(bool automatic);
  float distance() const { return distance_; }
  void SetDistance(float distance);
  bool autoConfigureDistance() const { return autoConfigureDistance_; }
  void SetAutoConfigureDistance(bool automatic);
  bool maxDistanceOnly() const { return maxDistanceOnly_; }
  void SetMaxDistanceOnly(bool maxOnly);

  void Fields(FieldVisitor& v) override;
  void Build(JointBuilder& builder) override;

 private:
  glm::vec2 anchor_{0};
  glm::vec2 connectedAnchor_{0};
  bool autoConfigureConnectedAnchor_ = true;
  float distance_ = 1;
  bool autoConfigureDistance_ = true;
  bool maxDistanceOnly_ = false;
};

}  // namespace rw
