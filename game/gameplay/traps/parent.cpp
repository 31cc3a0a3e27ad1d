/*
 * Casts a ray each frame and, if the collider it hits has a Canon, triggers the animation and
 * disables that Canon.
 */
#include "game/gameplay/traps/parent.h"

#include <glm/geometric.hpp>

#include "engine/anim/animator.h"
#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "game/gameplay/traps/canon.h"

namespace rw {

RW_REGISTER_COMPONENT(Parent);

void Parent::Fields(FieldVisitor& v) {
  v("direction", direction);
  v("launch", launch);
  v("parentAnimator", parentAnimator);
}

void Parent::Update() {
  // A zero vector cannot be normalised, so it turns the gaze off.
  if (glm::length(direction) == 0) return;
  const glm::vec2 from = launch ? glm::vec2(launch->position()) : glm::vec2(transform().position());
  // No layer mask is given and a single hit is examined, so another collider returned in place of
  // the Canon hides it.
  const RaycastHit2D hit = Physics2D::Raycast(world(), from, glm::normalize(direction), kRayLength);
  Canon* child = hit ? hit.collider->GetComponent<Canon>() : nullptr;
  if (!child) return;
  if (parentAnimator) parentAnimator->SetTrigger("reproach");
  child->SetDisabled(true);
}

}  // namespace rw
