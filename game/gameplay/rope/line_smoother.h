#pragma once
#include <glm/vec3.hpp>
#include <vector>

namespace rw {

// The curve a rope is drawn along.
struct LineSmoother {
  // A denser copy of `points` on a cubic Hermite spline through them: each point, then
  // distance / segmentSize - 1 samples (truncated) before the next one.
  static std::vector<glm::vec3> SmoothLine(const std::vector<glm::vec3>& points, float segmentSize);
};

}  // namespace rw
