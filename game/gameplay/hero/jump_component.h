#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"

namespace rw {

class Rigidbody2D;

// Lets springs launch the object: by a direction (ballistic) or straight at a target's height.
class JumpComponent : public Behaviour {
 public:
  Ref<Rigidbody2D> myRB;
  bool jumpToTarget = false;
  glm::vec3 jumpTargetPos{0};
  glm::vec2 jumpSpeed{0};

  static constexpr float kArrival = 0.2f;  // |dy| at which a flight to a target ends

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void FixedUpdate() override;

  void Jump(glm::vec2 direction, float jumperForce);
  void Jump(bool toTarget, GameObject* target, float jumperForce);

 private:
  Rigidbody2D* Body();
};

}  // namespace rw
