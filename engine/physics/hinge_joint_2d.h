#pragma once
#include "engine/physics/joint_2d.h"

namespace rw {

struct JointAngleLimits2D {
  float min = 0;  // degrees
  float max = 359;
  void Fields(FieldVisitor& v);
};

struct JointMotor2D {
  float motorSpeed = 0;  // degrees per second
  float maxMotorTorque = 10000;
  void Fields(FieldVisitor& v);
};

// A pin: `anchor` in this object's local space and `connectedAnchor` in the connected body's
// (world coordinates without one) are held together. With `autoConfigureConnectedAnchor` the
// connected anchor is taken from where the anchor is when the joint is made.
class HingeJoint2D final : public Joint2D {
 public:
  glm::vec2 anchor() const { return anchor_; }
  void SetAnchor(glm::vec2 anchor);
  glm::vec2 connectedAnchor() const { return connectedAnchor_; }
  void SetConnectedAnchor(glm::vec2 anchor);
  bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
  void SetAutoConfigureConnectedAnchor(bool automatic);
  bool useLimits() const { return useLimits_; }
  void SetUseLimits(bool use);
  JointAngleLimits2D limits() const { return limits_; }
  void SetLimits(JointAngleLimits2D limits);
  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool use);
  JointMotor2D motor() const { return motor_; }
  void SetMotor(JointMotor2D motor);
  // This body's angle relative to the connected one since the joint was made, degrees.
  float jointAngle() const;

  void Fields(FieldVisitor& v) override;
  void Build(JointBuilder& builder) override;

 private:
  glm::vec2 anchor_{0};
  glm::vec2 connectedAnchor_{0};
  bool autoConfigureConnectedAnchor_ = true;
  bool useLimits_ = false;
  JointAngleLimits2D limits_;
  bool useMotor_ = false;
  JointMotor2D motor_;
};

}  // namespace rw
