#pragma once
#include <vector>

#include "engine/physics/collider_2d.h"

namespace rw {

// An open line of two-sided segments through `points` (local units).
class EdgeCollider2D final : public Collider2D {
 public:
  const std::vector<glm::vec2>& points() const { return points_; }
  void SetPoints(std::vector<glm::vec2> points);

  void Fields(FieldVisitor& v) override;
  void BuildShapes(ShapeBuilder& out) const override;

 private:
  std::vector<glm::vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace rw
