#pragma once
#include "engine/physics/collider_2d.h"

namespace rw {

// A box of `size` local units around the offset, grown by `edgeRadius` on every side with rounded corners (which
// slide over the joins between flat boxes where sharp corners catch).
class BoxCollider2D final : public Collider2D {
 public:
  glm::vec2 size() const { return size_; }
  void SetSize(glm::vec2 size);
  float edgeRadius() const { return edgeRadius_; }
  void SetEdgeRadius(float radius);

  void Fields(FieldVisitor& v) override;
  void BuildShapes(ShapeBuilder& out) const override;

 private:
  glm::vec2 size_{1, 1};
  float edgeRadius_ = 0;
};

}  // namespace rw
