/*
 * Kills one victim, then turns from a physics object into a child of that victim's body node. A
 * collision does this at once, while a trigger entry leaves the attaching to a routine one frame
 * later; both share the used flag, so whichever comes first makes the only kill. Floor contact is
 * handled apart from that, and only by the collision path.
 */
#include "game/gameplay/traps/fly_weapon.h"

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/core/game_interfaces.h"
#include "game/gameplay/hero/spine_body.h"
#include "game/gameplay/traps/hidden_weapon.h"
#include "game/gameplay/traps/inert_body.h"

namespace rw {

RW_REGISTER_COMPONENT(FlyWeapon);

void FlyWeapon::Fields(FieldVisitor& v) {
  v("deactivateOnGround", deactivateOnGround);
  v("disableCollisionOnGround", disableCollisionOnGround);
  v("destroyOnGround", destroyOnGround);
  v("destroyOnGameobject", destroyOnGameobject);
  v("m_rb", m_rb);
  v("m_collider", m_collider);
  v("thisHiddenWeapon", thisHiddenWeapon);
}

void FlyWeapon::Methods(MethodTable& m) { m("DisableCollision", [this] { InertBody::Freeze(gameObject(), true); }); }

Transform* FlyWeapon::BodyNodeOf(GameObject& victim) {
  if (auto* spine = victim.GetComponent<SpineBody>()) return spine->GetSpineNode();
  if (auto* spine = victim.GetComponent<ISpineInterface>()) return spine->GetBodyNode();
  return nullptr;
}

void FlyWeapon::OnCollisionEnter2D(const Collision2D& collision) {
  GameObject* other = collision.gameObject.Get();
  if (!other) return;
  if (auto* victim = other->GetComponent<IKillInterface>(); victim && !used) {
    victim->Kill();
    StopFlying();
    StickInto(*other);
    used = true;
  }
  if (!other->CompareTag("Floor") || !deactivateOnGround) return;
  if (destroyOnGround) {
    if (thisHiddenWeapon) thisHiddenWeapon->SetArrowActive();
  } else if (disableCollisionOnGround) {
    Invoke("DisableCollision", kFreezeDelay);
  }
}

void FlyWeapon::OnTriggerEnter2D(Collider2D& other) {
  auto* victim = other.GetComponent<IKillInterface>();
  if (!victim || used) return;
  victim->Kill();
  StartRoutine(Attach(Ref<GameObject>(other.gameObject())));
  // Set in the same call that starts the routine, so another trigger entry during the one-frame
  // wait cannot kill or attach again.
  used = true;
}

Routine FlyWeapon::Attach(Ref<GameObject> victim) {
  co_await NextFrame();
  StopFlying();
  // The victim may have been destroyed during the wait, hence the second look at the reference.
  if (victim) StickInto(*victim);
  if (thisHiddenWeapon) thisHiddenWeapon->SetArrowActive();
  if (destroyOnGameobject) world().Destroy(gameObject());
}

void FlyWeapon::StopFlying() {
  // Without its body the weapon is no longer moved by physics and can follow the node it is
  // parented to.
  if (m_rb) world().Destroy(*m_rb);
  if (m_collider) world().Destroy(*m_collider);
}

void FlyWeapon::StickInto(GameObject& victim) {
  Transform* node = BodyNodeOf(victim);
  if (!node) return;
  transform().SetParent(node);
  // Puts the weapon's origin on the node, dropping the offset it had at impact.
  transform().SetLocalPosition({0, 0, 0});
}

}  // namespace rw
