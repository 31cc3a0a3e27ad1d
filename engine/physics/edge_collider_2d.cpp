/*
 * Joins each point to the next with a Box2D edge, adding the offset in local space.
 */
#include "engine/physics/edge_collider_2d.h"

#include "engine/assets/field_codec.h"
#include "engine/physics/internal/shape_builder.h"

namespace rw {

RW_REGISTER_COMPONENT(EdgeCollider2D);

void EdgeCollider2D::Fields(FieldVisitor& v) {
  Collider2D::Fields(v);
  v("points", points_);
}

void EdgeCollider2D::SetPoints(std::vector<glm::vec2> points) {
  points_ = std::move(points);
  Rebuild();
}

void EdgeCollider2D::BuildShapes(ShapeBuilder& out) const {
  // Four points give three edges; with i + 1 on the left an empty list gives none, where size() -
  // 1 would wrap.
  for (size_t i = 0; i + 1 < points_.size(); ++i) out.Edge(points_[i] + offset(), points_[i + 1] + offset());
}

}  // namespace rw
