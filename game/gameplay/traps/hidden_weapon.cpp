/*
 * Watches along a ray and, when the collider it hits is killable, gives the listed arrows their
 * velocity and clears active so that it fires once. Hiding the arrows is a separate step for
 * callers, governed by isActive, not by active.
 */
#include "game/gameplay/traps/hidden_weapon.h"

#include <glm/geometric.hpp>

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/core/game_interfaces.h"

namespace rw {

RW_REGISTER_COMPONENT(HiddenWeapon);

void HiddenWeapon::Fields(FieldVisitor& v) {
  v("direction", direction);
  v("rayPoint", rayPoint);
  v("shootForce", shootForce);
  v("arrowList", arrowList);
  v("isActive", isActive);
}

void HiddenWeapon::Update() {
  if (!active || glm::length(direction) == 0) return;
  const glm::vec2 from = rayPoint ? glm::vec2(rayPoint->position()) : glm::vec2(transform().position());
  // Inverting the mask lets the ray hit every layer except these three.
  const uint64_t mask = ~LayerMask::GetMask(world(), {"HiddenWeapon", "Dead", "Food"});
  const RaycastHit2D hit = Physics2D::Raycast(world(), from, glm::normalize(direction), kRayLength, mask);
  if (!hit || !hit.collider->GetComponent<IKillInterface>()) return;
  // The raw direction is used: {2, 0} with shootForce 20 gives a velocity of {40, 0}, though the
  // ray was cast along {1, 0}.
  for (auto& arrow : arrowList)
    if (arrow)
      if (auto* body = arrow->GetComponent<Rigidbody2D>()) body->SetVelocity(direction * shootForce);
  active = false;
}

void HiddenWeapon::SetArrowActive() {
  if (!isActive) return;
  for (auto& arrow : arrowList)
    if (arrow) arrow->SetActive(false);
}

}  // namespace rw
