/*
 * Each LateUpdate records the object's position if it has moved, drops points by age and then by
 * count, and hands the rest to the LineRenderer. Points are kept oldest first, and both trims rely
 * on that order by erasing from the front.
 */
#include "game/gameplay/rope/cutter_trail.h"

#include <glm/geometric.hpp>

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/render/line_renderer.h"

namespace rw {

RW_REGISTER_COMPONENT(CutterTrail);

void CutterTrail::Fields(FieldVisitor& v) {
  v("lifetime", lifetime);
  v("maxPoints", maxPoints);
}

void CutterTrail::Awake() { line_ = GetComponent<LineRenderer>(); }

// A new swipe starts a new trail instead of joining the last one.
void CutterTrail::OnEnable() {
  points_.clear();
  if (LineRenderer* line = line_.Get()) line->SetPositionCount(0);
}

void CutterTrail::LateUpdate() {
  const double now = time().time;
  const glm::vec3 p = transform().position();
  // Moves of 0.01 units or less add no point, so the trail of a resting cutter shrinks to its last
  // one.
  if (points_.empty() || glm::distance(points_.back().position, p) > 0.01f) points_.push_back({p, now});
  size_t old = 0;  // the newest point always stays
  while (old + 1 < points_.size() && now - points_[old].time > lifetime) ++old;
  // With a lifetime of 0.12 and ages 0.20, 0.15 and 0.05, old stops at 2 and only the last point
  // remains.
  points_.erase(points_.begin(), points_.begin() + static_cast<long>(old));
  if (static_cast<int>(points_.size()) > maxPoints) points_.erase(points_.begin(), points_.end() - maxPoints);
  LineRenderer* line = line_.Get();
  if (!line) return;
  std::vector<glm::vec3> positions;
  for (const Point& q : points_) positions.push_back(q.position);
  line->SetPositions(std::move(positions));
}

}  // namespace rw
