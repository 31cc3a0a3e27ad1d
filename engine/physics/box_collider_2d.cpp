#include "engine/physics/box_collider_2d.h"

#include "engine/assets/field_codec.h"
#include "engine/physics/internal/shape_builder.h"

namespace rw {

RW_REGISTER_COMPONENT(BoxCollider2D);

void BoxCollider2D::Fields(FieldVisitor& v) {
  Collider2D::Fields(v);
  v("size", size_);
}

void BoxCollider2D::SetSize(glm::vec2 size) {
  size_ = size;
  Rebuild();
}

void BoxCollider2D::BuildShapes(ShapeBuilder& out) const {
  const glm::vec2 h = size_ * 0.5f, o = offset();
  const glm::vec2 corners[] = {o + glm::vec2(-h.x, -h.y), o + glm::vec2(h.x, -h.y), o + glm::vec2(h.x, h.y),
                               o + glm::vec2(-h.x, h.y)};
  out.Polygon(corners);
}

}  // namespace rw
