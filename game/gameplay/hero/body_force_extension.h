#pragma once
#include <glm/vec2.hpp>

namespace rw {

class Rigidbody2D;

struct BodyForceExtension {
  // Pushes `body` away from the explosion, by explosionForce * (1 - distance / explosionRadius);
  // unclamped, so beyond the radius it pulls slightly inward. A body at the centre gets nothing.
  static void AddExplosionForce(Rigidbody2D& body, float explosionForce, glm::vec2 explosionPosition,
                                float explosionRadius);
};

}  // namespace rw
