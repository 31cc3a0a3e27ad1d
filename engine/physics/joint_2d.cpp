/*
 * Ties a joint component's life to its Box2D joint, which PhysicsScene makes and destroys.
 * Enabling adds the joint, disabling removes it, and a changed setting does both through Rebuild.
 */
#include "engine/physics/joint_2d.h"

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/physics/internal/physics_scene.h"
#include "engine/physics/rigidbody_2d.h"

namespace rw {

void Joint2D::Fields(FieldVisitor& v) {
  v("connectedBody", connectedBody_);
  v("enableCollision", enableCollision_);
}

void Joint2D::OnEnable() {
  if (connectedBody_) hadConnected_ = true;
  PhysicsScene::Of(world()).AddJoint(*this);
}

void Joint2D::OnDisable() { PhysicsScene::Of(world()).RemoveJoint(*this); }

Joint2D::~Joint2D() {
  // Find can return null, so the scene is looked up without being assumed to exist.
  if (native_)
    if (PhysicsScene* scene = PhysicsScene::Find(world())) scene->RemoveJoint(*this);
}

Rigidbody2D* Joint2D::connectedBody() const { return connectedBody_.Get(); }

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
  connectedBody_.Reset(body);
  // Passing null clears the flag, so the joint ties to the world instead of counting as having
  // lost its body.
  hadConnected_ = body != nullptr;
  Rebuild();
}

void Joint2D::SetEnableCollision(bool enable) {
  enableCollision_ = enable;
  Rebuild();
}

Rigidbody2D* Joint2D::attachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

void Joint2D::Rebuild() {
  // A disabled joint only stores the setting; OnEnable applies it later.
  if (!isActiveAndEnabled()) return;
  PhysicsScene& scene = PhysicsScene::Of(world());
  scene.RemoveJoint(*this);
  scene.AddJoint(*this);
}

}  // namespace rw
