#pragma once
#include "engine/physics/collider_2d.h"

namespace rw {

// A box of `size` local units around the offset.
class BoxCollider2D final : public Collider2D {
 public:
  glm::vec2 size() const { return size_; }
  void SetSize(glm::vec2 size);

  void Fields(FieldVisitor& v) override;
  void BuildShapes(ShapeBuilder& out) const override;

 private:
  glm::vec2 size_{1, 1};
};

}  // namespace rw
