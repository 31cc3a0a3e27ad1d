/*
 * Turns an explosion into a single force along the line from its centre to the body.
 */
#include "game/gameplay/hero/body_force_extension.h"

#include <glm/geometric.hpp>

#include "engine/physics/rigidbody_2d.h"

namespace rw {

void BodyForceExtension::AddExplosionForce(Rigidbody2D& body, float explosionForce, glm::vec2 explosionPosition,
                                           float explosionRadius) {
  const glm::vec2 v = body.position() - explosionPosition;
  const float m = glm::length(v);
  if (m <= 0 || explosionRadius <= 0) return;  // no direction to push in
  // With force 10 and radius 4, distance 1 gives 7.5 and distance 5 gives -2.5.
  body.AddForce(v / m * explosionForce * (1 - m / explosionRadius));
}

}  // namespace rw
