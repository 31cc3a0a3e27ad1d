/*
 * Measures the path once, in the constructor, as a table of running distances, then turns a
 * fraction of the length into a segment and a position within it. PointAt finds the sample
 * interval by binary search and SegmentPoint computes the point, so equal steps in fraction cover
 * nearly equal distances.
 */
#include "engine/tween/catmull_rom_path.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace rw {

CatmullRomPath::CatmullRomPath(std::vector<glm::vec3> points, PathType type, int resolution)
    : points_(std::move(points)), type_(type), resolution_(std::max(resolution, 1)) {
  const int segments = static_cast<int>(points_.size()) - 1;
  distances_.push_back(0);
  glm::vec3 previous = points_.empty() ? glm::vec3(0) : points_.front();
  for (int i = 0; i < segments; ++i)
    for (int k = 1; k <= resolution_; ++k) {
      const glm::vec3 p = SegmentPoint(i, static_cast<float>(k) / resolution_);
      length_ += glm::distance(previous, p);
      distances_.push_back(length_);
      previous = p;
    }
}

glm::vec3 CatmullRomPath::PointAt(float fraction) const {
  if (points_.empty()) return glm::vec3(0);
  // Without any length there is nothing to divide: the result stays at the first point until
  // fraction reaches 1.
  if (points_.size() == 1 || length_ <= 0) return fraction < 1 ? points_.front() : points_.back();
  const float target = std::clamp(fraction, 0.0f, 1.0f) * length_;
  // Entry 0 is the start of the path; searching from entry 1 guarantees a previous entry.
  auto at = std::lower_bound(distances_.begin() + 1, distances_.end(), target);
  if (at == distances_.end()) return points_.back();
  const int sample = static_cast<int>(at - distances_.begin());  // 1.. samples
  const float before = *(at - 1);
  const float span = *at - before;
  const float within = span > 0 ? (target - before) / span : 1;
  // At resolution 10, sample 13 gives segment 12 / 10 = 1 and s = (2 + within) / 10.
  const float s = ((sample - 1) % resolution_ + within) / resolution_;
  return SegmentPoint((sample - 1) / resolution_, s);
}

glm::vec3 CatmullRomPath::SegmentPoint(int segment, float s) const {
  const int last = static_cast<int>(points_.size()) - 1;
  const glm::vec3& p1 = points_[segment];
  const glm::vec3& p2 = points_[segment + 1];
  if (type_ == PathType::Linear) return p1 + (p2 - p1) * s;
  const glm::vec3 p0 = segment > 0 ? points_[segment - 1] : p1 * 2.0f - p2;
  const glm::vec3 p3 = segment + 2 <= last ? points_[segment + 2] : p2 * 2.0f - p1;
  const float s2 = s * s;
  const float s3 = s2 * s;
  return 0.5f * (2.0f * p1 + (p2 - p0) * s + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * s2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * s3);
}

}  // namespace rw
