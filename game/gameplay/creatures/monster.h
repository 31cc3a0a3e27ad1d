#pragma once
#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/raycast_hit_2d.h"
#include "game/core/game_interfaces.h"

namespace rw {

class Animator;
class CapsuleCollider2D;
class Rigidbody2D;

// Charges the hero the moment it sees it on either side, kills it on touch and then stops. Its
// animator may sit on the monster or on its rig.
class Monster : public Behaviour, public IKillInterface {
 public:
  static constexpr float kSightLength = 100;

  float moveSpeed = 5;
  Ref<Transform> rayPoint;

  bool isKill = false;  // once set the monster does nothing more
  glm::vec2 moveDir{0};
  RaycastHit2D leftHit, rightHit;

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Collider2D& other) override;

  void Kill() override;

 private:
  void Touch(GameObject& other);
  bool looked_ = false;  // parts are looked up at the first activation only
  Ref<CapsuleCollider2D> capsule_;
  Ref<Rigidbody2D> rb_;
  Ref<Animator> anim_;
};

}  // namespace rw
