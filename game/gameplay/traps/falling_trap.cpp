/*
 * Passes each collision and trigger entry to one check, which kills objects whose tag is listed
 * and records contact with the floor. That record is what later contacts are tested against.
 */
#include "game/gameplay/traps/falling_trap.h"

#include <algorithm>

#include "engine/assets/field_codec.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "game/core/game_interfaces.h"

namespace rw {

RW_REGISTER_COMPONENT(FallingTrap);

void FallingTrap::Fields(FieldVisitor& v) {
  v("isCollisionPlayer", isCollisionPlayer);
  v("isCollision", isCollision);
  v("killTags", killTags);
}

void FallingTrap::OnCollisionEnter2D(const Collision2D& collision) {
  if (collision.gameObject) Touch(*collision.gameObject);
}

void FallingTrap::OnTriggerEnter2D(Collider2D& other) { Touch(other.gameObject()); }

void FallingTrap::Touch(GameObject& other) {
  if (other.CompareTag("Player") && !isCollisionPlayer) return;
  if (isCloseCollision && isCollision) return;
  if (std::find(killTags.begin(), killTags.end(), other.tag) != killTags.end())
    if (auto* victim = other.GetComponent<IKillInterface>()) victim->Kill();
  // Set after the kill test, so the contact that lands the load can still kill; only later ones
  // are ignored, and only with isCollision on.
  if (other.CompareTag("Floor")) isCloseCollision = true;
}

}  // namespace rw
