/*
 * Describes a capsule to the shape builder as up to two circles and a box, laid out along the
 * chosen direction. Changing the size or direction calls Rebuild.
 */
#include "engine/physics/capsule_collider_2d.h"

#include <algorithm>

#include "engine/assets/field_codec.h"
#include "engine/physics/internal/shape_builder.h"

namespace rw {

RW_ENUM_NAMES(CapsuleDirection2D, "Vertical", "Horizontal");
RW_REGISTER_COMPONENT(CapsuleCollider2D);

void CapsuleCollider2D::Fields(FieldVisitor& v) {
  Collider2D::Fields(v);
  v("size", size_);
  v("direction", direction_);
}

void CapsuleCollider2D::SetSize(glm::vec2 size) {
  size_ = size;
  Rebuild();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
  direction_ = direction;
  Rebuild();
}

// Two end circles and the box between them.
void CapsuleCollider2D::BuildShapes(ShapeBuilder& out) const {
  const bool vertical = direction_ == CapsuleDirection2D::Vertical;
  const float across = vertical ? size_.x : size_.y, along = vertical ? size_.y : size_.x;
  const float radius = across * 0.5f;
  // Distance from the centre to each end circle's centre. A vertical size of (0.5, 1) gives radius
  // 0.25 and half 0.25; the clamp keeps it from going negative when the capsule is wider than
  // long.
  const float half = std::max(0.f, along * 0.5f - radius);
  const glm::vec2 axis = vertical ? glm::vec2(0, 1) : glm::vec2(1, 0);
  const glm::vec2 side = vertical ? glm::vec2(1, 0) : glm::vec2(0, 1);
  const glm::vec2 o = offset();
  out.Circle(o + axis * half, radius);
  // Both circles would coincide and the box would have no area, so one circle is enough.
  if (half <= 0) return;
  out.Circle(o - axis * half, radius);
  const glm::vec2 box[] = {o - axis * half - side * radius, o - axis * half + side * radius,
                           o + axis * half + side * radius, o + axis * half - side * radius};
  out.Polygon(box);
}

}  // namespace rw
