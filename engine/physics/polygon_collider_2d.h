#pragma once
#include <vector>

#include "engine/physics/collider_2d.h"

namespace rw {

// A simple polygon in local units, either winding; split into convex pieces for Box2D.
class PolygonCollider2D final : public Collider2D {
 public:
  const std::vector<glm::vec2>& points() const { return points_; }
  void SetPoints(std::vector<glm::vec2> points);

  void Fields(FieldVisitor& v) override;
  void BuildShapes(ShapeBuilder& out) const override;

 private:
  std::vector<glm::vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace rw
