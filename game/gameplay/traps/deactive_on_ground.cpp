/*
 * Freezes the object through InertBody some time after it hits a Floor object, if
 * disableCollisionOnGround is set. Invoke finds the action by the name registered in Methods, so
 * the two strings must match.
 */
#include "game/gameplay/traps/deactive_on_ground.h"

#include "engine/assets/field_codec.h"
#include "engine/core/game_object.h"
#include "engine/physics/collision_2d.h"
#include "game/gameplay/traps/inert_body.h"

namespace rw {

RW_REGISTER_COMPONENT(DeactiveOnGround);

void DeactiveOnGround::Fields(FieldVisitor& v) { v("disableCollisionOnGround", disableCollisionOnGround); }

void DeactiveOnGround::Methods(MethodTable& m) { m("DisableCollision", [this] { InertBody::Freeze(gameObject(), true); }); }

void DeactiveOnGround::OnCollisionEnter2D(const Collision2D& collision) {
  GameObject* other = collision.gameObject.Get();
  if (other && other->CompareTag("Floor") && disableCollisionOnGround) Invoke("DisableCollision", kFreezeDelay);
}

}  // namespace rw
