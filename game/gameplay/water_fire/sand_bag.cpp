/*
 * Kills oil and water pools on contact, whether met as triggers or as solid bodies, and can then
 * destroy or freeze the bag on the floor. That last step needs a solid collision, as the trigger
 * callback does no more than call Fill.
 */
#include "game/gameplay/water_fire/sand_bag.h"

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "game/core/game_interfaces.h"
#include "game/gameplay/traps/inert_body.h"

namespace rw {

RW_REGISTER_COMPONENT(SandBag);

void SandBag::Fields(FieldVisitor& v) {
  v("deactivateOnGround", deactivateOnGround);
  v("disableCollisionOnGround", disableCollisionOnGround);
  v("destroyOnGround", destroyOnGround);
}

// Invoke finds the delayed freeze by this name, so the string must match the one in
// OnCollisionEnter2D.
void SandBag::Methods(MethodTable& m) { m("DisableCollision", [this] { InertBody::Freeze(gameObject(), true); }); }

void SandBag::OnTriggerEnter2D(Collider2D& other) { Fill(other.gameObject()); }

void SandBag::OnCollisionEnter2D(const Collision2D& collision) {
  GameObject* other = collision.gameObject.Get();
  if (!other) return;
  Fill(*other);
  if (!other->CompareTag("Floor") || !deactivateOnGround) return;
  // Destruction wins when both flags are set.
  if (destroyOnGround)
    world().Destroy(gameObject());
  else if (disableCollisionOnGround)
    Invoke("DisableCollision", kFreezeDelay);
}

void SandBag::Fill(GameObject& other) {
  if (!other.CompareTag("oil") && !other.CompareTag("waterpool")) return;
  if (auto* target = other.GetComponent<IKillInterface>()) target->Kill();
}

}  // namespace rw
