#pragma once
#include <glm/vec2.hpp>

#include "engine/core/ref.h"

namespace rw {

class Collider2D;
class Rigidbody2D;
class Transform;

// One hit of a ray or a shape cast. No hit: null collider, distance 0.
struct RaycastHit2D {
  Ref<Collider2D> collider;
  Ref<Rigidbody2D> rigidbody;
  Ref<Transform> transform;  // the body's transform, or the collider's when it has no body
  glm::vec2 point{0};
  glm::vec2 normal{0};
  glm::vec2 centroid{0};     // where the cast shape's centre was at the hit
  float distance = 0;
  float fraction = 0;

  explicit operator bool() const { return static_cast<bool>(collider); }
};

}  // namespace rw
