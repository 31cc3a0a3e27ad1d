/*
 * Kills what touches it if it has an IKillInterface, with mode deciding which contacts count:
 * Trigger skips collisions, Collider skips trigger entries and Both accepts the two.
 * DisableCollision, also registered by name in Methods, passes the object to InertBody::Freeze.
 */
#include "game/gameplay/traps/danger.h"

#include "engine/assets/field_codec.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "game/core/game_interfaces.h"
#include "game/gameplay/traps/inert_body.h"

namespace rw {

RW_ENUM_NAMES(Danger::Mode, "Trigger", "Collider", "Both");
RW_REGISTER_COMPONENT(Danger);

void Danger::Fields(FieldVisitor& v) { v("mode", mode); }

void Danger::Methods(MethodTable& m) { m("DisableCollision", [this] { DisableCollision(); }); }

void Danger::OnTriggerEnter2D(Collider2D& other) {
  if (mode == Mode::Collider) return;
  if (auto* victim = other.GetComponent<IKillInterface>()) victim->Kill();
}

void Danger::OnCollisionEnter2D(const Collision2D& collision) {
  // The collision may carry no object, so this is tested before the dereference below.
  if (mode == Mode::Trigger || !collision.gameObject) return;
  if (auto* victim = collision.gameObject->GetComponent<IKillInterface>()) victim->Kill();
}

void Danger::DisableCollision() { InertBody::Freeze(gameObject(), true); }

}  // namespace rw
