#pragma once
#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace rw {

class Rigidbody2D;

// Launches whatever carries a JumpComponent: on touching it and every step it stays inside.
class Spring : public Behaviour {
 public:
  static constexpr float kReboundSeconds = 0.1f;

  float jumpForce = 20;
  bool jumpToTarget = false;
  Ref<GameObject> target;
  glm::vec2 direction{0, 1};
  Ref<GameObject> spring_off;
  Ref<GameObject> spring_on;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerStay2D(Collider2D& other) override;

 private:
  void Launch(GameObject& other);
  Ref<Rigidbody2D> body_;
  RoutineHandle rebound_;
};

}  // namespace rw
