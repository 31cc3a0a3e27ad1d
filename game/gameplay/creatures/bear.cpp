/*
 * Update looks for food or a victim and stores the direction and body it found; FixedUpdate then
 * runs along that direction. The trigger contact decides the outcome: food is eaten at once, while
 * a victim is kept in killTarget until the relay's strike calls KillTarget. seeTarget links the
 * steps, since Update does not look again while it is set and KillTarget clears it.
 */
#include "game/gameplay/creatures/bear.h"

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/core/utilities.h"
#include "game/gameplay/creatures/attack_animator_event.h"

namespace rw {

RW_REGISTER_COMPONENT(Bear);

// This list replaces the base class's list instead of extending it, so base fields missing here,
// such as attackType, are not visited for a bear.
void Bear::Fields(FieldVisitor& v) {
  v("moveSpeed", moveSpeed);
  v("rayPoint", rayPoint);
  v("killTags", killTags);
  v("LayerName", LayerName);
  v("disableCollisionOnDeath", disableCollisionOnDeath);
  v("test", test);
  v("AnimRun", AnimRun);
  v("AnimAttack", AnimAttack);
  v("AnimDeath", AnimDeath);
  v("AnimEat", AnimEat);
  v("isAlive", isAlive);
  v("seeTarget", seeTarget);
  v("moveDir", moveDir);
}

bool Bear::CanKill(const Collider2D& collider) const { return Creature::CanKill(collider.gameObject().tag); }

bool Bear::CheckLanding() const {
  const glm::vec2 from = rayPoint ? glm::vec2(rayPoint->position()) : glm::vec2(transform().position());
  const RaycastHit2D hit =
      Physics2D::Raycast(world(), from, {0, -1}, kGroundProbe, LayerMask::GetMask(world(), {"Ground"}));
  return hit.distance < kLandedBelow;
}

bool Bear::Match(const RaycastHit2D& hit) const {
  // Food matches whatever killTags holds; anything else needs both a kill interface and a listed
  // tag.
  if (!hit) return false;
  if (hit.collider->CompareTag("Food")) return true;
  return hit.collider->GetComponent<IKillInterface>() && CanKill(*hit.collider);
}

void Bear::Update() {
  if (!isAlive || !CheckLanding() || seeTarget) return;
  const uint64_t sight = SightMaskIgnoring({LayerName});
  const glm::vec2 from = rayPoint ? glm::vec2(rayPoint->position()) : glm::vec2(transform().position());
  // Right is tried first, so with a match on both sides the bear goes right.
  for (const float side : {1.f, -1.f}) {
    rayHit = Physics2D::Raycast(world(), from, {side, 0}, kSightLength, sight);
    if (!Match(rayHit)) continue;
    seeTarget = true;
    moveDir = {side, 0};
    Face(side > 0);
    targetRB = rayHit.rigidbody;
    return;
  }
}

void Bear::FixedUpdate() {
  Rigidbody2D* target = targetRB.Get();
  Rigidbody2D* self = body();
  // A dead bear is kinematic, so a move would carry the body on: it stays where it fell.
  if (!isAlive || !seeTarget || !target || !self) return;
  if (Utilities::ReachPos(transform().position().x, target->position().x, kStopShort)) return;
  if (!GetBool(AnimRun)) SetBool(AnimRun, true);
  self->MovePosition(self->position() + moveDir * moveSpeed * world().time().fixedDeltaTime);
}

void Bear::OnTriggerEnter2D(Collider2D& other) {
  if (!isAlive) return;
  if (other.CompareTag("Food")) {
    SetTrigger(AnimEat);
    Stop();
    DisableCollision();
    return;
  }
  auto* victim = other.GetComponent<IKillInterface>();
  if (!CanKill(other) || !victim) return;
  killTarget = victim;
  if (AttackAnimatorEvent* relay = test.Get()) {
    // The subscription can outlast the bear, so it holds a Ref and looks it up again at each
    // strike.
    Ref<Bear> self = this;
    relay->attackEvent.Subscribe([self] {
      if (Bear* me = self.Get()) me->KillTarget();
    });
  }
  SetTrigger(AnimAttack);
  Stop();
}

void Bear::Kill() {
  // A second kill must not trigger the death clip again.
  if (!isAlive) return;
  isAlive = false;
  SetTrigger(AnimDeath);
  DisableCollision();
}

void Bear::DisableCollision() {
  if (!disableCollisionOnDeath) return;
  // Velocity is cleared first because forces no longer slow a kinematic body.
  Stop();
  if (Rigidbody2D* rb = body()) rb->SetIsKinematic(true);
  if (auto* box = GetComponent<BoxCollider2D>()) box->SetEnabled(false);
}

}  // namespace rw
