/*
 * Zeroes an object's linear and angular velocity, and for a full freeze disables its collider
 * first; an object lacking either component is tolerated.
 */
#include "game/gameplay/traps/inert_body.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace rw {

void InertBody::Stop(GameObject& object, bool kinematic) {
  auto* body = object.GetComponent<Rigidbody2D>();
  if (!body) return;
  // With false the body type is left alone, so a dynamic body starts falling again from rest.
  if (kinematic) body->SetIsKinematic(true);
  body->SetVelocity({0, 0});
  body->SetAngularVelocity(0);
}

void InertBody::Freeze(GameObject& object, bool kinematic) {
  if (auto* collider = object.GetComponent<Collider2D>()) collider->SetEnabled(false);
  Stop(object, kinematic);
}

}  // namespace rw
