#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace rw {

// Tolerance tests for arrival checks; every bound is inclusive.
struct Utilities {
  static bool ReachPos(float a, float b, float delta) { return b - delta <= a && a <= b + delta; }
  static bool ReachPos(glm::vec2 a, glm::vec2 b, float delta);
  static bool ReachPos(glm::vec3 a, glm::vec3 b, float delta);
  static bool ReachX(glm::vec3 a, glm::vec3 b, float delta);
  static bool ReachY(glm::vec3 a, glm::vec3 b, float delta);
};

}  // namespace rw
