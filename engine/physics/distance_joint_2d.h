#pragma once
#include "engine/physics/anchored_joint_2d.h"

namespace rw {

// Keeps the anchors `distance` apart; with `maxDistanceOnly` they may come closer (a rope).
class DistanceJoint2D final : public AnchoredJoint2D {
 public:
  float distance() const { return distance_; }
  void SetDistance(float distance);
  bool autoConfigureDistance() const { return autoConfigureDistance_; }
  void SetAutoConfigureDistance(bool automatic);
  bool maxDistanceOnly() const { return maxDistanceOnly_; }
  void SetMaxDistanceOnly(bool maxOnly);

  void Fields(FieldVisitor& v) override;
  void Build(JointBuilder& builder) override;

 private:
  float distance_ = 1;
  bool autoConfigureDistance_ = true;
  bool maxDistanceOnly_ = false;
};

}  // namespace rw
