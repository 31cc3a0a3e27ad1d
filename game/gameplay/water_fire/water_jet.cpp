/*
 * Fires one ray per call and acts on the collider it reports: its attached body is pushed and,
 * separately, a fire on it is put out. Neither depends on the other, so a fire without a body
 * still goes out.
 */
#include "game/gameplay/water_fire/water_jet.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/gameplay/water_fire/water_box.h"

namespace rw {

RaycastHit2D WaterJet::Shoot(World& world, glm::vec2 origin, glm::vec2 direction, float force) {
  const RaycastHit2D hit = Physics2D::Raycast(world, origin, direction, kReach, LayerMask::GetMask(world, {"Blocks"}));
  if (!hit) return hit;
  // Force rather than velocity, so that heavier bodies give way less.
  if (Rigidbody2D* body = hit.collider->attachedRigidbody()) body->AddForce(direction * force);
  if (ISaveInterface* fire = WaterBox::AsFire(hit.collider->gameObject())) fire->Save();
  return hit;
}

}  // namespace rw
