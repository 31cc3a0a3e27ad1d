#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/ref.h"

namespace rw {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

struct ContactPoint2D {
  glm::vec2 point{0};
  glm::vec2 normal{0};  // points from the other collider towards the receiver's
  float separation = 0;
};

// What a collision handler is told, seen from the receiver: `collider` is the other side's
// collider and `otherCollider` the receiver's own; `gameObject`/`transform` are the
// other side's body object, or its collider's object when it has no body.
struct Collision2D {
  Ref<Collider2D> collider;
  Ref<Collider2D> otherCollider;
  Ref<Rigidbody2D> rigidbody;
  Ref<Rigidbody2D> otherRigidbody;
  Ref<GameObject> gameObject;
  Ref<Transform> transform;
  std::vector<ContactPoint2D> contacts;  // empty on exit and for triggers
  glm::vec2 relativeVelocity{0};         // the other body's velocity minus the receiver's, at first touch

  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint2D& GetContact(int index) const { return contacts.at(index); }
};

}  // namespace rw
