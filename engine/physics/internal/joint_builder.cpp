/*
 * Converts joint anchors between local and world space and creates the Box2D joint.
 */
#include "engine/physics/internal/joint_builder.h"

#include "engine/core/transform.h"

namespace rw {

glm::vec2 JointBuilder::OwnToWorld(glm::vec2 local) const { return ownTransform_.TransformPoint(glm::vec3(local, 0)); }

glm::vec2 JointBuilder::ConnectedToWorld(glm::vec2 local) const {
  return connectedTransform_ ? glm::vec2(connectedTransform_->TransformPoint(glm::vec3(local, 0))) : local;
}

glm::vec2 JointBuilder::WorldToConnected(glm::vec2 world) const {
  if (!connectedTransform_) return world;
  // Takes the connected object's own z, so the point lies in its plane before the inverse is
  // applied.
  return connectedTransform_->InverseTransformPoint(glm::vec3(world, connectedTransform_->position().z));
}

b2Joint* JointBuilder::Create(b2JointDef& def) {
  // Lets PhysicsScene::SayGoodbye find the joint component from Box2D's joint.
  def.userData.pointer = joint_;
  created_ = world_.CreateJoint(&def);
  return created_;
}

}  // namespace rw
