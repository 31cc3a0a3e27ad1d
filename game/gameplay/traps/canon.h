#pragma once
#include <glm/vec2.hpp>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace rw {

class Animator;

// A child who throws a bomb whenever something killable stands in its line, until a grown-up stops it.
class Canon : public Behaviour {
 public:
  static constexpr float kRayLength = 20;

  float shootForce = 20;
  float shootRate = 2;    // seconds between throws
  glm::vec2 direction{1, 0};  // not normalised: its length scales the throw
  Ref<Transform> shootPoint;
  std::string bomb;  // template of the thrown bomb
  Ref<Animator> childAnimator;
  float shootTimer = 2;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

  bool Disabled() const { return disabled_; }
  // Disabling makes the child crouch; it never throws again.
  void SetDisabled(bool disabled);

 private:
  void Throw(glm::vec2 from);

  bool disabled_ = false;
};

}  // namespace rw
