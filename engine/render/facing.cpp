/*
 * Turns a 3D rotation into a 2D one from where it sends the x and y axes, giving axes that leave
 * the picture plane unit length before scale; the same two axes tell how edge-on it is.
 */
#include "engine/render/facing.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace rw {
namespace {
constexpr float kFlat = 1e-5f;
}

glm::mat3 FlatLocalMatrix(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale) {
  const glm::vec3 cx = rotation * glm::vec3(1, 0, 0);
  const glm::vec3 cy = rotation * glm::vec3(0, 1, 0);
  glm::vec2 qx(cx), qy(cy);
  if (std::abs(cx.z) > kFlat || std::abs(cy.z) > kFlat) {
    // Out of the plane: keep the in-plane turn and whether the picture shows its back (mirrored).
    const bool mirrored = glm::cross(cx, cy).z < -kFlat;
    // At 60 degrees about y, cx is (0.5, 0, -0.87) and qx becomes (1, 0); at 120 degrees the cross
    // product's z is -0.5 and qx becomes (-1, 0).
    const float sign = mirrored ? -1.0f : 1.0f;
    if (glm::length(qy) > 1e-3f) {
      qy = glm::normalize(qy);
      qx = sign * glm::vec2(qy.y, -qy.x);
    } else {
      // Here y points along the view, so x lies in the plane and has a length to normalize.
      qx = glm::normalize(qx);
      qy = sign * glm::vec2(-qx.y, qx.x);
    }
  }
  return glm::mat3(glm::vec3(qx * scale.x, 0), glm::vec3(qy * scale.y, 0), glm::vec3(position.x, position.y, 1));
}

bool IsEdgeOn(const glm::quat& rotation) {
  const glm::vec3 cx = rotation * glm::vec3(1, 0, 0);
  const glm::vec3 cy = rotation * glm::vec3(0, 1, 0);
  if (std::abs(cx.z) <= kFlat && std::abs(cy.z) <= kFlat) return false;
  return std::abs(glm::cross(cx, cy).z) < 0.5f;
}

}  // namespace rw
