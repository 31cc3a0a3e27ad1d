#pragma once
// Private to engine/physics: what the scene keeps per Box2D body.
#include <box2d/box2d.h>

#include <cstdint>
#include <glm/mat2x2.hpp>
#include <vector>

namespace rw {

class GameObject;
class Rigidbody2D;
class Transform;
struct ColliderFixtures;

struct PhysicsBody {
  b2Body* body = nullptr;
  GameObject* owner = nullptr;
  Rigidbody2D* rigidbody = nullptr;  // null: the implicit static body of colliders without one
  std::vector<ColliderFixtures*> colliders;

  // The change counts of the owner's transform and its ancestors, and the Box2D pose, at the
  // last sync in either direction: a different count means someone moved it (or a parent) by hand.
  uint64_t syncedChanges = 0;
  const Transform* syncedParent = nullptr;
  b2Vec2 syncedPosition{0, 0};
  float syncedAngle = 0;
  // The owner's linear part with its rotation taken out (mirroring, scale): shapes bake it in.
  glm::mat2 basis{1};
  int depth = 0;

  // A MovePosition/MoveRotation waiting for the next step, and the velocity to restore after it.
  bool frozen = false;  // FreezePositionX or Y: the axis is put back after each step
  bool moving = false;
  bool rotating = false;
  b2Vec2 moveTarget{0, 0};
  float rotateTarget = 0;
  b2Vec2 keptVelocity{0, 0};
  float keptAngularVelocity = 0;
  b2Vec2 stepStart{0, 0};  // frozen axes return here after the step
};

}  // namespace rw
