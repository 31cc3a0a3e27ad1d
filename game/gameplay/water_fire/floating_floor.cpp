/*
 * Parents whatever touches the platform to its transform and unparents it on leaving, with
 * collision and trigger callbacks sharing the same two helpers.
 */
#include "game/gameplay/water_fire/floating_floor.h"

#include "engine/assets/field_codec.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"

namespace rw {

RW_REGISTER_COMPONENT(FloatingFloor);

void FloatingFloor::OnCollisionEnter2D(const Collision2D& collision) { Carry(collision.gameObject.Get()); }
void FloatingFloor::OnCollisionExit2D(const Collision2D& collision) { Drop(collision.gameObject.Get()); }
void FloatingFloor::OnTriggerEnter2D(Collider2D& other) { Carry(&other.gameObject()); }
void FloatingFloor::OnTriggerExit2D(Collider2D& other) { Drop(&other.gameObject()); }

void FloatingFloor::Carry(GameObject* rider) {
  if (rider && rider != &gameObject()) rider->transform().SetParent(&transform());
}

void FloatingFloor::Drop(GameObject* rider) {
  // Releases a rider only while it is still parented here, so one that something else has taken
  // over keeps its new parent. A released rider ends up with no parent, not with an earlier one.
  if (rider && rider->transform().parent() == &transform()) rider->transform().SetParent(nullptr);
}

}  // namespace rw
