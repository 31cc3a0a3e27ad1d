#pragma once
#include <cstdint>
#include <glm/vec2.hpp>

#include "engine/core/component.h"

namespace rw {

class Rigidbody2D;
class JointBuilder;

// A constraint between the Rigidbody2D on this object and `connectedBody` (none: the world).
// When the connected body is destroyed the joint lets go for good and `connectedBody` reads
// null; disabling the joint or its object releases it until it is enabled again.
class Joint2D : public Behaviour {
 public:
  Rigidbody2D* connectedBody() const;
  void SetConnectedBody(Rigidbody2D* body);
  bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool enable);
  Rigidbody2D* attachedRigidbody() const;
  // True while Box2D holds the two bodies together.
  bool isHolding() const { return native_ != 0; }

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  ~Joint2D() override;

  // Makes the Box2D joint from this joint's settings.
  virtual void Build(JointBuilder& builder) = 0;

 protected:
  // Call after a setting changes: the Box2D joint is made again.
  void Rebuild();
  uintptr_t nativeJoint() const { return native_; }

 private:
  friend class PhysicsScene;
  Ref<Rigidbody2D> connectedBody_;
  bool enableCollision_ = false;
  bool hadConnected_ = false;  // a connected body was set: its loss is final
  uintptr_t native_ = 0;       // the Box2D joint
};

}  // namespace rw
