/*
 * Takes a knife from hanging to dropping to landed, with the state kept in hasDrop and hasLanded.
 * While it hangs, FixedUpdate casts rays down from origins fixed in Awake, and a killable target
 * releases the body. After that only the ground check runs, until Land stops the knife. Trigger
 * contacts kill as long as the knife is not grounded.
 */
#include "game/gameplay/traps/droppable_knife.h"

#include <algorithm>

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/audio/sound_manager.h"
#include "game/core/game_interfaces.h"

namespace rw {

RW_REGISTER_COMPONENT(DroppableKnife);

void DroppableKnife::Fields(FieldVisitor& v) {
  v("targetMask", targetMask);
  v("knifeRB", knifeRB);
  v("trigger", trigger);
  v("hinge", hinge);
  v("killTags", killTags);
  v("isOnlyMiddle", isOnlyMiddle);
}

void DroppableKnife::Awake() {
  const glm::vec2 p = knifeRB ? knifeRB->position() : glm::vec2(transform().position());
  // Half the trigger's width in the world: a size of 2 at scale 0.5 gives 0.5, so the outer rays
  // start 0.5 to either side of the middle one.
  const float half = trigger ? trigger->size().x * trigger->transform().lossyScale().x / 2 : 0;
  if (isOnlyMiddle)
    origins_ = {p, p, p};
  else
    origins_ = {p - glm::vec2(half, 0), p, p + glm::vec2(half, 0)};
}

bool DroppableKnife::IsGrounded() const {
  // A knife without a body counts as grounded, so it neither drops nor kills.
  if (!knifeRB) return true;
  const uint64_t ground = LayerMask::GetMask(world(), {"Ground"});
  const RaycastHit2D hit = Physics2D::Raycast(world(), knifeRB->position(), {0, -1}, kRayLength, ground);
  // The ray starts at the body's position, so the ground is reached at half the height: a size of
  // 4 at scale 0.5 lands at a distance of 1.
  const float halfHeight = trigger ? trigger->size().y * trigger->transform().lossyScale().y / 2 : 0;
  // No ground within reach reads as distance 0: such a knife never drops.
  return hit.distance <= halfHeight;
}

bool DroppableKnife::CanKill(Collider2D& collider) const {
  const std::string& tag = collider.gameObject().tag;
  // With killTags empty nothing matches, and the knife finds no target.
  return std::find(killTags.begin(), killTags.end(), tag) != killTags.end() &&
         collider.GetComponent<IKillInterface>() != nullptr;
}

IKillInterface* DroppableKnife::CheckAlive() {
  for (size_t i = 0; i < origins_.size(); ++i)
    hits_[i] = Physics2D::Raycast(world(), origins_[i], {0, -1}, kRayLength, targetMask);
  // Each ray yields one hit, so an object on targetMask without a kill tag can hide a victim
  // behind it.
  for (const RaycastHit2D& hit : hits_)
    if (hit.collider && CanKill(*hit.collider)) return hit.collider->GetComponent<IKillInterface>();
  return nullptr;
}

void DroppableKnife::FixedUpdate() {
  if (hasDrop) {
    if (!hasLanded && IsGrounded()) Land();
    return;
  }
  if (IsGrounded() || !CheckAlive()) return;
  Drop();
}

void DroppableKnife::Drop() {
  if (knifeRB) knifeRB->SetBodyType(RigidbodyType2D::Dynamic);
  hasDrop = true;
  // The hinge would otherwise keep the now dynamic body hanging.
  if (hinge) hinge->SetEnabled(false);
  if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlayKnifeDrop();
}

// The knife is a trigger and would fall through the ground: it stops where its tip meets it.
void DroppableKnife::Land() {
  hasLanded = true;
  if (!knifeRB) return;
  // A kinematic body keeps moving at the velocity it has, so both speeds are cleared.
  knifeRB->SetVelocity({0, 0});
  knifeRB->SetAngularVelocity(0);
  knifeRB->SetBodyType(RigidbodyType2D::Kinematic);
}

void DroppableKnife::OnTriggerEnter2D(Collider2D& other) {
  if (IsGrounded() || !CanKill(other)) return;
  if (auto* victim = other.GetComponent<IKillInterface>()) victim->Kill();
}

}  // namespace rw
