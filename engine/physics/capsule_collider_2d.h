#pragma once
#include "engine/physics/collider_2d.h"

namespace rw {

enum class CapsuleDirection2D { Vertical, Horizontal };

// A stadium inside `size`: round ends along `direction` (a circle when size is square).
class CapsuleCollider2D final : public Collider2D {
 public:
  glm::vec2 size() const { return size_; }
  void SetSize(glm::vec2 size);
  CapsuleDirection2D direction() const { return direction_; }
  void SetDirection(CapsuleDirection2D direction);

  void Fields(FieldVisitor& v) override;
  void BuildShapes(ShapeBuilder& out) const override;

 private:
  glm::vec2 size_{0.5f, 1};
  CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace rw
