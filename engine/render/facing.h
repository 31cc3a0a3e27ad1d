#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

namespace rw {

// Rotations about x and y are how characters face, not something to project: a turn of 180
// degrees about y mirrors, and a turn near 90 degrees keeps the full width (no edge-on vanishing).
// The result is a 2D affine matrix (column-major, third column the translation).
glm::mat3 FlatLocalMatrix(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale);
// True when `rotation` turns the picture plane within 30 degrees of edge-on (|cos| < 0.5):
// a rig with a child named "Away" then shows that child instead of its others.
bool IsEdgeOn(const glm::quat& rotation);

}  // namespace rw
