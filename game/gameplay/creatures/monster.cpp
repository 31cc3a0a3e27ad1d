/*
 * Hunts the player by sight and kills by touch. Each physics step casts one ray left and one
 * right, and a hit on a "Player" sets facing, run animation and velocity. Solid contacts and
 * triggers both end in Touch, where the kill happens. isKill ties the parts together: once it is
 * set, FixedUpdate and Touch return at once.
 */
#include "game/gameplay/creatures/monster.h"

#include "engine/anim/animator.h"
#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/physics/capsule_collider_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace rw {

RW_REGISTER_COMPONENT(Monster);

void Monster::Fields(FieldVisitor& v) {
  v("moveSpeed", moveSpeed);
  v("rayPoint", rayPoint);
  v("isKill", isKill);
  v("moveDir", moveDir);
}

void Monster::OnEnable() {
  if (looked_) return;
  looked_ = true;
  capsule_ = GetComponent<CapsuleCollider2D>();
  rb_ = GetComponent<Rigidbody2D>();
  anim_ = GetComponentInChildren<Animator>(true);
}

void Monster::FixedUpdate() {
  if (isKill) return;
  // The inverted mask leaves every layer except Monster, so colliders on that layer cannot end the
  // ray before it reaches the player.
  const uint64_t sight = ~LayerMask::GetMask(world(), {"Monster"});
  const glm::vec2 from = rayPoint ? glm::vec2(rayPoint->position()) : glm::vec2(transform().position());
  leftHit = Physics2D::Raycast(world(), from, {-1, 0}, kSightLength, sight);
  rightHit = Physics2D::Raycast(world(), from, {1, 0}, kSightLength, sight);
  auto hero = [](const RaycastHit2D& hit) { return hit && hit.transform && hit.transform->CompareTag("Player"); };
  // Left is tested first, so with a player in sight on both sides it goes left.
  if (hero(leftHit)) {
    moveDir = {-1, 0};
    transform().SetEulerAngles({0, -120, 0});
  } else if (hero(rightHit)) {
    moveDir = {1, 0};
    transform().SetEulerAngles({0, 120, 0});
  } else {
    return;  // out of sight it keeps sliding at its last velocity
  }
  if (Animator* a = anim_.Get(); a && !a->GetBool("Run")) a->SetBool("Run", true);
  // This replaces the whole velocity: facing left at speed 5 gives (-5, 0), so any vertical speed
  // is lost too.
  if (Rigidbody2D* rb = rb_.Get()) rb->SetVelocity(moveDir * moveSpeed);
}

void Monster::OnCollisionEnter2D(const Collision2D& collision) {
  if (GameObject* other = collision.gameObject.Get()) Touch(*other);
}

void Monster::OnTriggerEnter2D(Collider2D& other) { Touch(other.gameObject()); }

void Monster::Touch(GameObject& other) {
  if (isKill) return;
  if (other.tag == "Player") {
    if (Animator* a = anim_.Get()) {
      a->SetTrigger("Attack");
      a->SetBool("Run", false);
    }
    if (auto* hero = other.GetComponent<IKillInterface>()) hero->Kill();
    isKill = true;
  } else if (other.tag == "Bear") {
    isKill = true;
  }
}

// There is no isKill test here, so a monster that already stopped after its own kill can still
// die.
void Monster::Kill() {
  isKill = true;
  if (Rigidbody2D* rb = rb_.Get()) rb->SetSimulated(false);
  if (CapsuleCollider2D* c = capsule_.Get()) c->SetEnabled(false);
  if (Animator* a = anim_.Get()) a->SetTrigger("Death");
}

}  // namespace rw
