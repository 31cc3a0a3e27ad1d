#pragma once
#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace rw {

class Animator;

// A grown-up who stops the bomb-throwing child once it is in sight.
class Parent : public Behaviour {
 public:
  static constexpr float kRayLength = 100;

  glm::vec2 direction{1, 0};
  Ref<Transform> launch;  // where the gaze starts
  Ref<Animator> parentAnimator;

  void Fields(FieldVisitor& v) override;
  void Update() override;
};

}  // namespace rw
