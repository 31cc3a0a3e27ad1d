/*
 * Notes when the body enters or leaves a waterpool trigger, changes its drag to suit, and pushes
 * it upward on each physics step spent inside.
 */
#include "game/gameplay/water_fire/floating_object.h"

#include "engine/assets/field_codec.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace rw {

RW_REGISTER_COMPONENT(FloatingObject);

void FloatingObject::Fields(FieldVisitor& v) {
  v("UpGravityScale", UpGravityScale);
  v("rb", rb);
}

void FloatingObject::Awake() {
  if (!rb) rb = GetComponent<Rigidbody2D>();
}

void FloatingObject::OnTriggerEnter2D(Collider2D& other) {
  if (!other.gameObject().CompareTag("waterpool")) return;
  isInWater = true;
  if (rb) rb->SetDrag(kWaterDrag);
}

void FloatingObject::OnTriggerExit2D(Collider2D& other) {
  if (!other.gameObject().CompareTag("waterpool")) return;
  isInWater = false;
  if (rb) rb->SetDrag(kAirDrag);
}

void FloatingObject::FixedUpdate() {
  // With mass 2 and scale 1.05 the lift is 2 * 1.05 * 9.8 = 20.58, against a weight of 19.6 under
  // gravity of 9.8.
  if (isInWater && rb) rb->AddForce(glm::vec2(0, 1) * rb->mass() * UpGravityScale * kGravity);
}

}  // namespace rw
