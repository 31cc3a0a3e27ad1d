#pragma once
#include <glm/vec2.hpp>
#include <span>
#include <vector>

namespace rw {

// Splits a simple polygon (either winding) into convex pieces of at most `maxPoints` points:
// ear clipping, then merging neighbouring pieces while the union stays convex.
std::vector<std::vector<glm::vec2>> DecomposeConvex(std::span<const glm::vec2> polygon, int maxPoints);

}  // namespace rw
