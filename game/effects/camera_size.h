#pragma once
#include "engine/core/component.h"

namespace rw {

// Fits the game camera to the screen's shape: the authored 750 x 1334 portrait width stays in
// view on taller screens.
class CameraSize : public Behaviour {
 public:
  static constexpr float kReferenceRatio = 0.5622189f;  // 750 / 1334

  float width = 750;
  float height = 1334;
  float rate1 = kReferenceRatio;  // kept for the authored data; the fit uses kReferenceRatio
  float rate2 = 0;

  void Fields(FieldVisitor& v) override;
  void Start() override;
};

}  // namespace rw
