#pragma once
#include "engine/physics/collider_2d.h"

namespace rw {

// A circle; under non-uniform scale the larger axis sets the radius.
class CircleCollider2D final : public Collider2D {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

  void Fields(FieldVisitor& v) override;
  void BuildShapes(ShapeBuilder& out) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace rw
