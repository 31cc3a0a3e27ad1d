/*
 * Takes a hazard out of play through its collider and body, skipping whichever is absent.
 */
#include "game/gameplay/traps/hazard_freeze.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace rw {

void FreezeHazard(GameObject& hazard) {
  if (auto* collider = hazard.GetComponent<Collider2D>()) collider->SetEnabled(false);
  if (auto* body = hazard.GetComponent<Rigidbody2D>()) {
    body->SetIsKinematic(true);
    // A kinematic body still moves by its velocity, so both speeds must be cleared.
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
  }
}

}  // namespace rw
