/*
 * Puts out fires that touch the pool, whether they arrive as triggers or as solid contacts, and
 * swaps the pool for its sand floor on Kill. Awake hides the floor, so the two are not shown
 * together at the start.
 */
#include "game/gameplay/water_fire/water_pool.h"

#include "engine/assets/field_codec.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "game/gameplay/water_fire/water_box.h"

namespace rw {

RW_REGISTER_COMPONENT(WaterPool);

void WaterPool::Fields(FieldVisitor& v) { v("sandFloor", sandFloor); }

void WaterPool::Awake() {
  if (sandFloor) sandFloor->SetActive(false);
}

void WaterPool::OnTriggerEnter2D(Collider2D& other) {
  if (ISaveInterface* fire = WaterBox::AsFire(other.gameObject())) fire->Save();
}

void WaterPool::OnCollisionEnter2D(const Collision2D& collision) {
  if (GameObject* other = collision.gameObject.Get())
    if (ISaveInterface* fire = WaterBox::AsFire(*other)) fire->Save();
}

void WaterPool::Kill() {
  gameObject().SetActive(false);
  if (sandFloor) sandFloor->SetActive(true);
}

}  // namespace rw
