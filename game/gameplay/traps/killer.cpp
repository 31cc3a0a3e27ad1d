/*
 * Calls Kill on what it touches. Collisions do so without looking at active, while the first
 * killable trigger entry clears that flag and ends the trigger path. Touching the floor can also
 * break the object or, after a delay, freeze it.
 */
#include "game/gameplay/traps/killer.h"

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "game/core/game_interfaces.h"
#include "game/effects/break_effect.h"
#include "game/gameplay/traps/inert_body.h"

namespace rw {

RW_REGISTER_COMPONENT(Killer);

void Killer::Fields(FieldVisitor& v) {
  v("deactivateOnGround", deactivateOnGround);
  v("disableCollisionOnGround", disableCollisionOnGround);
  v("destroyOnGround", destroyOnGround);
}

void Killer::Methods(MethodTable& m) { m("DisableCollision", [this] { DisableCollision(); }); }

void Killer::OnCollisionEnter2D(const Collision2D& collision) {
  GameObject* other = collision.gameObject.Get();
  if (!other) return;
  if (auto* victim = other->GetComponent<IKillInterface>()) victim->Kill();
  if (!other->CompareTag("Floor") || !deactivateOnGround) return;
  // Breaking takes precedence over freezing; neither happens unless deactivateOnGround is on.
  if (destroyOnGround)
    BreakEffect::Break(gameObject());
  else if (disableCollisionOnGround)
    Invoke("DisableCollision", kFreezeDelay);
}

void Killer::OnTriggerEnter2D(Collider2D& other) {
  if (!active) return;
  if (auto* victim = other.GetComponent<IKillInterface>()) {
    victim->Kill();
    active = false;
  }
}

// With its collider off a dynamic body would drop through the floor, so it is made kinematic too.
void Killer::DisableCollision() { InertBody::Freeze(gameObject(), true); }

}  // namespace rw
