/*
 * Turns a stored outline into convex polygons that Box2D accepts. Changing the points triggers a
 * rebuild.
 */
#include "engine/physics/polygon_collider_2d.h"

#include "engine/assets/field_codec.h"
#include "engine/base/log.h"
#include "engine/physics/internal/polygon_decomposition.h"
#include "engine/physics/internal/shape_builder.h"

namespace rw {

RW_REGISTER_COMPONENT(PolygonCollider2D);

void PolygonCollider2D::Fields(FieldVisitor& v) {
  Collider2D::Fields(v);
  v("points", points_);
}

void PolygonCollider2D::SetPoints(std::vector<glm::vec2> points) {
  points_ = std::move(points);
  Rebuild();
}

void PolygonCollider2D::BuildShapes(ShapeBuilder& out) const {
  // Too few points leave the collider without shapes.
  if (points_.size() < 3) {
    Log::Warning("{}: PolygonCollider2D needs at least 3 points, has {}", name(), points_.size());
    return;
  }
  // The offset goes onto a copy; adding it to points_ would shift the outline again at each
  // rebuild.
  std::vector<glm::vec2> moved = points_;
  for (glm::vec2& p : moved) p += offset();
  for (const auto& piece : DecomposeConvex(moved, b2_maxPolygonVertices)) out.Polygon(piece);
}

}  // namespace rw
