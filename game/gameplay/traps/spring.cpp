/*
 * Sends off anything with a JumpComponent, either towards a target or along a fixed direction, and
 * swaps two objects to show the pressed state. Collisions, trigger entries and trigger stays lead
 * to the same launch, and each launch restarts a short routine that swaps the objects back.
 */
#include "game/gameplay/traps/spring.h"

#include "engine/assets/field_codec.h"
#include "engine/core/routine.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/gameplay/hero/jump_component.h"

namespace rw {

RW_REGISTER_COMPONENT(Spring);

namespace {
Routine Rebound(Ref<GameObject> off, Ref<GameObject> on, float seconds) {
  // Real time keeps the rebound independent of the time scale. The objects are checked afterwards
  // because they may be gone by then.
  co_await WaitForSecondsRealtime(seconds);
  if (off) off->SetActive(false);
  if (on) on->SetActive(true);
}
}  // namespace

void Spring::Fields(FieldVisitor& v) {
  v("jumpForce", jumpForce);
  v("jumpToTarget", jumpToTarget);
  v("target", target);
  v("direction", direction);
  v("spring_off", spring_off);
  v("spring_on", spring_on);
}

void Spring::Awake() { body_ = GetComponent<Rigidbody2D>(); }

void Spring::OnCollisionEnter2D(const Collision2D& collision) {
  if (collision.gameObject) Launch(*collision.gameObject);
}

void Spring::OnTriggerEnter2D(Collider2D& other) {
  if (other.CompareTag("Floor")) {
    // A dropped spring stays where it lands.
    if (body_) body_->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    return;
  }
  Launch(other.gameObject());
}

void Spring::OnTriggerStay2D(Collider2D& other) { Launch(other.gameObject()); }

void Spring::Launch(GameObject& other) {
  auto* jumper = other.GetComponent<JumpComponent>();
  // Objects without the component leave the spring's look and its timer untouched.
  if (!jumper) return;
  if (jumpToTarget)
    jumper->Jump(true, target.Get(), jumpForce);
  else
    jumper->Jump(direction, jumpForce);
  if (spring_off) spring_off->SetActive(true);
  if (spring_on) spring_on->SetActive(false);
  // A new launch restarts the wait, so the spring stays pressed while something keeps using it.
  StopRoutine(rebound_);
  // Launches at 0 and 0.06 seconds bring the spring back at about 0.16, not 0.1.
  rebound_ = StartRoutine(Rebound(spring_off, spring_on, kReboundSeconds));
}

}  // namespace rw
