#pragma once
#include <glm/vec3.hpp>
#include <vector>

namespace rw {

enum class PathType { Linear, CatmullRom };

// A path through points, walked at constant speed: lengths are measured on `resolution`
// samples per segment. Catmull-Rom ends mirror their neighbours so the curve starts and ends
// on the first and last points.
class CatmullRomPath {
 public:
  CatmullRomPath(std::vector<glm::vec3> points, PathType type = PathType::CatmullRom, int resolution = 10);

  // The point at `fraction` (0..1) of the path's length.
  glm::vec3 PointAt(float fraction) const;
  float length() const { return length_; }
  const std::vector<glm::vec3>& points() const { return points_; }

 private:
  glm::vec3 SegmentPoint(int segment, float s) const;

  std::vector<glm::vec3> points_;
  PathType type_;
  int resolution_;
  std::vector<float> distances_;  // arc length at each sample, resolution per segment
  float length_ = 0;
};

}  // namespace rw
