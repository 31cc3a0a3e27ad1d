/*
 * Flushes what it hits through trigger entries, collisions or both, as the mode says. A floor
 * collision can retire it: active goes false at once, which stops both handlers, and the object is
 * then destroyed or has its collider disabled after a delay.
 */
#include "game/gameplay/traps/flush_kicker.h"

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "game/core/game_interfaces.h"
#include "game/gameplay/traps/inert_body.h"

namespace rw {

RW_ENUM_NAMES(FlushKicker::Mode, "Trigger", "Collider", "Both");
RW_REGISTER_COMPONENT(FlushKicker);

void FlushKicker::Fields(FieldVisitor& v) {
  v("mode", mode);
  v("deactivateOnGround", deactivateOnGround);
  v("disableCollisionOnGround", disableCollisionOnGround);
  v("destroyOnGround", destroyOnGround);
}

// The body stays dynamic: it may still fall, it just stops touching things.
void FlushKicker::Methods(MethodTable& m) { m("DisableCollision", [this] { InertBody::Freeze(gameObject(), false); }); }

void FlushKicker::OnTriggerEnter2D(Collider2D& other) {
  if (!active || mode == Mode::Collider) return;
  if (auto* target = other.GetComponent<IFlushInterface>()) target->Flush();
}

void FlushKicker::OnCollisionEnter2D(const Collision2D& collision) {
  GameObject* other = collision.gameObject.Get();
  if (!active || !other) return;
  // Trigger mode skips only the flush here; the floor handling below still runs.
  if (mode != Mode::Trigger)
    if (auto* target = other->GetComponent<IFlushInterface>()) target->Flush();
  if (!other->CompareTag("Floor") || !deactivateOnGround) return;
  active = false;
  // Destruction wins when both options are set. With neither, the object keeps its collider and
  // body but flushes nothing more.
  if (destroyOnGround)
    world().Destroy(gameObject());
  else if (disableCollisionOnGround)
    Invoke("DisableCollision", kFreezeDelay);
}

}  // namespace rw
