#include "engine/physics/box_collider_2d.h"

#include "engine/assets/field_codec.h"
#include "engine/base/log.h"
#include "engine/physics/internal/shape_builder.h"

namespace rw {

RW_REGISTER_COMPONENT(BoxCollider2D);

void BoxCollider2D::Fields(FieldVisitor& v) {
  Collider2D::Fields(v);
  v("size", size_);
  v("edgeRadius", edgeRadius_);
}

void BoxCollider2D::SetSize(glm::vec2 size) {
  size_ = size;
  Rebuild();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
  edgeRadius_ = radius;
  Rebuild();
}

void BoxCollider2D::BuildShapes(ShapeBuilder& out) const {
  const glm::vec2 h = size_ * 0.5f, o = offset();
  if (edgeRadius_ <= 0) {
    if (edgeRadius_ < 0) Log::Warning("{}: BoxCollider2D edgeRadius {} is negative, the box stays sharp", name(), edgeRadius_);
    const glm::vec2 corners[] = {o + glm::vec2(-h.x, -h.y), o + glm::vec2(h.x, -h.y), o + glm::vec2(h.x, h.y),
                                 o + glm::vec2(-h.x, h.y)};
    out.Polygon(corners);
    return;
  }
  // Box2D 2.4 collides polygons face by face (a polygon's own radius only thickens its faces and catches on a
  // seam like a sharp box), so each rounded corner becomes its chord, joining the ends of the two sides.
  const glm::vec2 g = h + edgeRadius_;
  const glm::vec2 octagon[] = {o + glm::vec2(-h.x, -g.y), o + glm::vec2(h.x, -g.y), o + glm::vec2(g.x, -h.y),
                               o + glm::vec2(g.x, h.y),   o + glm::vec2(h.x, g.y),  o + glm::vec2(-h.x, g.y),
                               o + glm::vec2(-g.x, h.y),  o + glm::vec2(-g.x, -h.y)};
  out.Polygon(octagon);
}

}  // namespace rw
