#pragma once
// Private to engine/physics: what a joint needs to make its Box2D joint.
#include <box2d/box2d.h>

#include <glm/vec2.hpp>

namespace rw {

class Transform;

class JointBuilder {
 public:
  JointBuilder(b2World& world, uintptr_t joint, b2Body* own, b2Body* connected, Transform& ownTransform,
               Transform* connectedTransform)
      : world_(world), joint_(joint), own_(own), connected_(connected), ownTransform_(ownTransform),
        connectedTransform_(connectedTransform) {}

  // Box2D's body A is the connected one (or the ground), B this object's body.
  b2Body* bodyA() const { return connected_; }
  b2Body* bodyB() const { return own_; }
  // A point in this object's local space, in world coordinates.
  glm::vec2 OwnToWorld(glm::vec2 local) const;
  // A point in the connected body's local space (world coordinates without one), in world coordinates.
  glm::vec2 ConnectedToWorld(glm::vec2 local) const;
  glm::vec2 WorldToConnected(glm::vec2 world) const;
  // Sets the bodies of `def` and its local anchors from two points in world coordinates.
  template <class Def>
  void Place(Def& def, glm::vec2 own, glm::vec2 connected) const {
    def.bodyA = bodyA();
    def.bodyB = bodyB();
    def.localAnchorA = def.bodyA->GetLocalPoint({connected.x, connected.y});
    def.localAnchorB = def.bodyB->GetLocalPoint({own.x, own.y});
  }
  b2Joint* Create(b2JointDef& def);
  b2Joint* created() const { return created_; }

 private:
  b2World& world_;
  uintptr_t joint_;
  b2Joint* created_ = nullptr;
  b2Body* own_;
  b2Body* connected_;
  Transform& ownTransform_;
  Transform* connectedTransform_;
};

}  // namespace rw
