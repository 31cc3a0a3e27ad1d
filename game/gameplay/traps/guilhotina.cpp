/*
 * Casts a ray down from each edge until one finds a collider in targetMask, then releases the
 * knife with a downward speed and clears active, which ends the search.
 */
#include "game/gameplay/traps/guilhotina.h"

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace rw {

RW_REGISTER_COMPONENT(Guilhotina);

void Guilhotina::Fields(FieldVisitor& v) {
  v("targetMask", targetMask);
  v("width", width);
  v("downSpeed", downSpeed);
  v("knife", knife);
}

void Guilhotina::Update() {
  if (!active) return;
  const glm::vec2 at(transform().position());
  // With width 1 at x = 3 the rays start at x = 2.5 and x = 3.5; the right one is cast only when
  // the left one misses.
  const glm::vec2 edge(width / 2, 0);
  RaycastHit2D hit = Physics2D::Raycast(world(), at - edge, {0, -1}, kRayLength, targetMask);
  if (!hit) hit = Physics2D::Raycast(world(), at + edge, {0, -1}, kRayLength, targetMask);
  seeTarget = static_cast<bool>(hit);
  if (!seeTarget) return;
  if (knife) {
    knife->SetIsKinematic(false);
    knife->SetVelocity({0, -downSpeed});
  }
  active = false;
}

}  // namespace rw
