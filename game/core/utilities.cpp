/*
 * Arrival tests: ReachPos compares straight-line distance, while ReachX and ReachY look at one
 * axis and ignore the others.
 */
#include "game/core/utilities.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace rw {

// From (0, 0) to (3, 4) the distance is 5, so a delta of 5 passes.
bool Utilities::ReachPos(glm::vec2 a, glm::vec2 b, float delta) { return glm::distance(a, b) <= delta; }
bool Utilities::ReachPos(glm::vec3 a, glm::vec3 b, float delta) { return glm::distance(a, b) <= delta; }
bool Utilities::ReachX(glm::vec3 a, glm::vec3 b, float delta) { return std::abs(a.x - b.x) <= delta; }
bool Utilities::ReachY(glm::vec3 a, glm::vec3 b, float delta) { return std::abs(a.y - b.y) <= delta; }

}  // namespace rw
