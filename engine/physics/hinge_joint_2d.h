#pragma once
#include "engine/physics/anchored_joint_2d.h"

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

// A pin: the two anchors are held together and the bodies turn freely about them, within
// `limits` when `useLimits` is on, driven by `motor` when `useMotor` is on.
class HingeJoint2D final : public AnchoredJoint2D {
 public:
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
  bool useLimits_ = false;
  JointAngleLimits2D limits_;
  bool useMotor_ = false;
  JointMotor2D motor_;
};

}  // namespace rw
