/*
 * Supplies the parts creatures share: sight tests, a ground probe, the attack step, access to
 * animator and body, and death. Attack relies on targetRB and moveDir having been set by whoever
 * spotted the target; it then either runs at that body or throws along moveDir. KillTarget
 * likewise uses a killTarget stored earlier. Awake has to come before these calls, since it looks
 * up the animator and the body once; where either is absent, the helpers that need it do nothing.
 */
#include "game/gameplay/creatures/creature.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/core/level_utils.h"
#include "game/core/utilities.h"

namespace rw {

RW_ENUM_NAMES(Creature::AttackType, "ShortRange", "LongRange", "Magic");

void Creature::Fields(FieldVisitor& v) {
  v("attackType", attackType);
  v("moveSpeed", moveSpeed);
  v("rayPoint", rayPoint);
  v("footPoint", footPoint);
  v("killTags", killTags);
  v("chaseFood", chaseFood);
  v("LayerName", LayerName);
  v("throwWeapon", throwWeapon);
  v("throwPrefab", throwPrefab);
  v("weaponRefreshTime", weaponRefreshTime);
  v("lastAttackTime", lastAttackTime);
  v("AnimRun", AnimRun);
  v("AnimAttack", AnimAttack);
  v("AnimDeath", AnimDeath);
  v("AnimEat", AnimEat);
  v("isAlive", isAlive);
  v("onLand", onLand);
  v("isEatFood", isEatFood);
  v("seeTarget", seeTarget);
  v("moveDir", moveDir);
}

void Creature::Awake() {
  anim_ = GetComponentInChildren<Animator>(true);
  rb_ = GetComponent<Rigidbody2D>();
}

Animator* Creature::animator() const { return anim_.Get(); }

Rigidbody2D* Creature::body() const { return rb_.Get(); }

bool Creature::CanKill(const std::string& colliderTag) const {
  return std::find(killTags.begin(), killTags.end(), colliderTag) != killTags.end();
}

GameObject* Creature::HitObject(const RaycastHit2D& hit) {
  if (Rigidbody2D* body = hit.rigidbody.Get()) return &body->gameObject();
  if (Collider2D* collider = hit.collider.Get()) return &collider->gameObject();
  return nullptr;
}

bool Creature::SeesFood(const RaycastHit2D& hit) const {
  return chaseFood && hit && hit.collider->CompareTag("Food");
}

bool Creature::SeesPrey(const RaycastHit2D& hit) const {
  if (!hit || !hit.collider->GetComponent<IKillInterface>()) return false;
  // The interface is looked up on the collider itself, but the tag comes from the object HitObject
  // picks. A collider on a child object is therefore judged by the tag of the object carrying its
  // body.
  GameObject* object = HitObject(hit);
  return object && CanKill(object->tag);
}

uint64_t Creature::SightMaskIgnoring(std::initializer_list<std::string_view> layers) const {
  uint64_t ignored = 0;
  for (std::string_view name : layers) {
    const int layer = name.empty() ? -1 : LayerMask::NameToLayer(world(), name);
    // The range test guards the shift, which is undefined for a negative count or for 64 and
    // above. Ignoring layer 3 sets the value 8, and the inverted result has every bit set but bit
    // 3.
    if (layer >= 0 && layer < 64) ignored |= uint64_t{1} << layer;
  }
  return ~ignored;
}

float Creature::GroundDistance(float radius) const {
  const glm::vec2 from = footPoint ? glm::vec2(footPoint->position()) : glm::vec2(transform().position());
  const uint64_t ground = LayerMask::GetMask(world(), {"Ground"});
  // A positive radius sweeps a circle, which can still find ground when the foot point itself
  // hangs just past an edge; otherwise a thin ray is used.
  const RaycastHit2D hit = radius > 0 ? Physics2D::CircleCast(world(), from, radius, {0, -1}, kGroundProbe, ground)
                                      : Physics2D::Raycast(world(), from, {0, -1}, kGroundProbe, ground);
  return hit ? hit.distance : 0;
}

Routine Creature::Attack() {
  switch (attackType) {
    case AttackType::ShortRange: RunAtTarget(); break;
    // Awaiting the throw keeps this routine running through the weapon's refresh time, whereas the
    // short-range step ends at once.
    case AttackType::LongRange: co_await ThrowAtTarget(); break;
    case AttackType::Magic: break;
  }
}

void Creature::RunAtTarget() {
  Rigidbody2D* target = targetRB.Get();
  Rigidbody2D* self = body();
  if (!target || !self || Utilities::ReachPos(transform().position().x, target->position().x, kReachX)) return;
  // Leaving the parent keeps that parent's movement from carrying the runner along.
  transform().SetParent(nullptr, true);
  // Covers one physics step: at speed 10 and a step of 0.02 seconds the body moves 0.2 units.
  self->MovePosition(self->position() + moveDir * moveSpeed * world().time().fixedDeltaTime);
  if (!GetBool(AnimRun)) SetBool(AnimRun, true);
}

Routine Creature::ThrowAtTarget() {
  const float now = static_cast<float>(world().time().time);
  // Attack is started on every physics step, so this test drops the repeats. With a refresh time
  // of 2 and a throw at 10, calls up to and including 12 return here.
  if (!targetRB || now - lastAttackTime <= weaponRefreshTime) co_return;
  SetTrigger(AnimAttack);
  Throw();
  if (throwWeapon) throwWeapon->SetActive(false);
  // Set before the wait, so that attacks started in the meantime already see this throw.
  lastAttackTime = now;
  co_await WaitForSeconds(weaponRefreshTime);
  // A later throw may already have emptied the hand again in this frame's physics steps.
  if (throwWeapon && lastAttackTime == now) throwWeapon->SetActive(true);
  co_await AfterThrow();
}

Routine Creature::AfterThrow() { co_return; }

void Creature::Throw() {
  if (!isAlive || throwPrefab.empty()) return;
  GameObject& shot = Assets::Of(world()).Instantiate(throwPrefab);
  const glm::vec3 from = rayPoint ? rayPoint->position() : transform().position();
  shot.transform().SetPosition(from);
  shot.transform().SetRotation(glm::quat(1, 0, 0, 0));
  if (auto* rb = shot.GetComponent<Rigidbody2D>()) {
    rb->SetPosition(glm::vec2(from));
    // moveDir gives the launch its sign: (-1, 0) with the default force of 30 yields a velocity of
    // (-30, 0).
    rb->SetVelocity(moveDir * shootForce);
  }
  // The comparison is exact: (1, 0) gives 0 degrees and every other direction gives 180.
  const bool right = moveDir == glm::vec2(1, 0);
  shot.transform().SetLocalEulerAngles({0, right ? 0.f : 180.f, 0});
}

void Creature::SetBool(const std::string& name, bool value) {
  if (Animator* a = animator()) a->SetBool(name, value);
}

bool Creature::GetBool(const std::string& name) const {
  const Animator* a = animator();
  return a && a->GetBool(name);
}

void Creature::SetTrigger(const std::string& name) {
  if (Animator* a = animator()) a->SetTrigger(name);
}

void Creature::Face(bool right) { transform().SetEulerAngles({0, right ? 0.f : 180.f, 0}); }

void Creature::Stop() {
  if (Rigidbody2D* rb = body()) rb->SetVelocity({0, 0});
}

void Creature::KillTarget() {
  if (IKillInterface* victim = killTarget.Get()) victim->Kill();
  // Cleared even if the victim has already gone, so the creature is not left waiting on a lost
  // target.
  seeTarget = false;
  SetBool(AnimRun, false);
}

void Creature::Die(bool layDead) {
  isAlive = false;
  if (Rigidbody2D* rb = body())
    rb->SetConstraints(RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation);
  SetTrigger(AnimDeath);
  if (layDead) LayDead();
}

void Creature::LayDead() {
  Stop();
  LevelUtils::SetLayerRecursively(gameObject(), LayerMask::NameToLayer(world(), "Dead"), "Dead");
  for (Collider2D* collider : gameObject().GetComponents<Collider2D>()) collider->SetIsTrigger(false);
}

}  // namespace rw
