/*
 * Update senses and FixedUpdate acts: Update checks the ground, casts a ray to each side and
 * stores the find in moveDir, targetRB and seeTarget, from which FixedUpdate starts the Attack
 * routine. Contacts and triggers go to React, which eats food or kills prey. A creature that is
 * not alive does none of this.
 */
#include "game/gameplay/creatures/npc_attack.h"

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/physics_2d.h"
#include "game/gameplay/creatures/attack_animator_event.h"

namespace rw {

RW_REGISTER_COMPONENT(NPCAttack);

void NPCAttack::Fields(FieldVisitor& v) {
  Creature::Fields(v);
  v("disableCollisionOnDeath", disableCollisionOnDeath);
  v("attackEventListener", attackEventListener);
}

// Both bounds are strict, so a distance of exactly 0 does not count as landed.
bool NPCAttack::CheckLanding() const {
  const float d = GroundDistance(0);
  return d > 0 && d < kLandedBelow;
}

bool NPCAttack::Match(const RaycastHit2D& hit) const {
  if (!hit) return false;
  if (chaseFood && hit.collider->CompareTag("Food")) return true;
  return SeesPrey(hit);
}

void NPCAttack::Update() {
  if (!isAlive) return;
  onLand = CheckLanding();
  if (!onLand || isEatFood) return;
  // Unlike NPCController, ropes block this creature's sight.
  const uint64_t sight = SightMaskIgnoring({LayerName, "Dead"});
  const glm::vec2 from = rayPoint ? glm::vec2(rayPoint->position()) : glm::vec2(transform().position());
  bool seen = false;
  // Both sides are cast even after a match, so with targets on both sides the left one, cast last,
  // wins. targetRB is taken inside the loop because the next cast overwrites rayHit.
  for (const float side : {1.f, -1.f}) {
    rayHit = Physics2D::Raycast(world(), from, {side, 0}, kSightLength, sight);
    if (!Match(rayHit)) continue;
    seen = true;
    moveDir = {side, 0};
    Face(side > 0);
    targetRB = rayHit.rigidbody;
  }
  seeTarget = seen;
}

void NPCAttack::FixedUpdate() {
  if (seeTarget && onLand && isAlive)
    StartRoutine(Attack());
  else if (GetBool(AnimRun))
    SetBool(AnimRun, false);
}

void NPCAttack::OnCollisionEnter2D(const Collision2D& collision) {
  if (GameObject* other = collision.gameObject.Get()) React(*other, false);
}

void NPCAttack::OnTriggerEnter2D(Collider2D& other) { React(other.gameObject(), true); }

void NPCAttack::React(GameObject& other, bool throughTrigger) {
  if (!isAlive) return;
  // Food is handled before prey, and isEatFood is set even when the food has no IKillInterface to
  // call.
  if (chaseFood && other.tag == "Food") {
    SetTrigger(AnimEat);
    Stop();
    if (auto* food = other.GetComponent<IKillInterface>()) food->Kill();
    isEatFood = true;
    return;
  }
  auto* victim = other.GetComponent<IKillInterface>();
  if (!CanKill(other.tag) || !victim) return;
  killTarget = victim;
  if (throughTrigger)
    if (AttackAnimatorEvent* relay = attackEventListener.Get()) {
      // The handler keeps a Ref instead of a bare pointer, so a strike that comes when the
      // creature no longer resolves does nothing.
      Ref<NPCAttack> self = this;
      relay->attackEvent.Subscribe([self] {
        if (NPCAttack* me = self.Get()) me->KillTarget();
      });
    }
  SetTrigger(AnimAttack);
  Stop();
  KillTarget();
}

void NPCAttack::Kill() {
  if (isAlive) Die(disableCollisionOnDeath);
}

}  // namespace rw
