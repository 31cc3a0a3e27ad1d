#include "game/gameplay/rope/line_smoother.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace rw {
namespace {

// Smoothed key tangents (weight 0): the mean of the neighbouring segment slopes; an end key
// takes the slope of its one segment.
std::vector<glm::vec3> Tangents(const std::vector<glm::vec3>& p) {
  const size_t n = p.size();
  std::vector<glm::vec3> m(n, glm::vec3(0));
  if (n < 2) return m;
  m[0] = p[1] - p[0];
  m[n - 1] = p[n - 1] - p[n - 2];
  for (size_t i = 1; i + 1 < n; ++i) m[i] = 0.5f * ((p[i] - p[i - 1]) + (p[i + 1] - p[i]));
  return m;
}

glm::vec3 Hermite(const glm::vec3& p0, const glm::vec3& m0, const glm::vec3& p1, const glm::vec3& m1, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * p1 + (t3 - t2) * m1;
}

constexpr float kMostPointsBetween = 256;

}  // namespace

std::vector<glm::vec3> LineSmoother::SmoothLine(const std::vector<glm::vec3>& points, float segmentSize) {
  std::vector<glm::vec3> out;
  const std::vector<glm::vec3> m = Tangents(points);
  for (size_t i = 0; i < points.size(); ++i) {
    out.push_back(points[i]);
    if (i + 1 >= points.size() || segmentSize <= 0) continue;
    // A broken point (not a number, or far away) adds nothing in between rather than a count out of range.
    const float segments = glm::distance(points[i], points[i + 1]) / segmentSize;
    const int k = std::isfinite(segments) ? static_cast<int>(std::min(segments, kMostPointsBetween)) : 0;
    for (int j = 1; j < k; ++j)
      out.push_back(Hermite(points[i], m[i], points[i + 1], m[i + 1], static_cast<float>(j) / k));
  }
  return out;
}

}  // namespace rw
