#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/layer_mask.h"

namespace rw {

class Rigidbody2D;

// A raised blade that falls once as soon as anything passes below either of its edges.
class Guilhotina : public Behaviour {
 public:
  static constexpr float kRayLength = 20;

  LayerMask targetMask;
  float width = 1;
  float downSpeed = 10;
  Ref<Rigidbody2D> knife;
  bool seeTarget = false;
  bool active = true;

  void Fields(FieldVisitor& v) override;
  void Update() override;
};

}  // namespace rw
