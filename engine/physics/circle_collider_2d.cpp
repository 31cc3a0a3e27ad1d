/*
 * Supplies a single circle at the collider's offset as its shape, and calls Rebuild when the
 * radius is set from code.
 */
#include "engine/physics/circle_collider_2d.h"

#include "engine/assets/field_codec.h"
#include "engine/physics/internal/shape_builder.h"

namespace rw {

RW_REGISTER_COMPONENT(CircleCollider2D);

void CircleCollider2D::Fields(FieldVisitor& v) {
  Collider2D::Fields(v);
  v("radius", radius_);
}

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  Rebuild();
}

void CircleCollider2D::BuildShapes(ShapeBuilder& out) const { out.Circle(offset(), radius_); }

}  // namespace rw
