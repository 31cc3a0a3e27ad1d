/*
 * Throws a bomb along a fixed direction when the timer has run out and a ray cast that way hits
 * something killable. Update keeps the time and casts the ray; Throw resets the timer and launches
 * the bomb.
 */
#include "game/gameplay/traps/canon.h"

#include <glm/geometric.hpp>

#include "engine/anim/animator.h"
#include "engine/assets/assets.h"
#include "engine/assets/field_codec.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/core/game_interfaces.h"

namespace rw {

RW_REGISTER_COMPONENT(Canon);

void Canon::Fields(FieldVisitor& v) {
  v("shootForce", shootForce);
  v("shootRate", shootRate);
  v("direction", direction);
  v("shootPoint", shootPoint);
  v("bomb", bomb);
  v("childAnimator", childAnimator);
}

// Ready at once: the first throw need not wait a whole period.
void Canon::Awake() { shootTimer = shootRate; }

void Canon::Update() {
  shootTimer += time().deltaTime;
  // The timer goes on growing while no target is in line, so the next one is thrown at without a
  // wait. A zero direction is rejected because it cannot be normalised below.
  if (disabled_ || shootTimer < shootRate || glm::length(direction) == 0) return;
  const glm::vec2 from = shootPoint ? glm::vec2(shootPoint->position()) : glm::vec2(transform().position());
  const uint64_t mask = ~LayerMask::GetMask(world(), {"Child"});
  const RaycastHit2D hit = Physics2D::Raycast(world(), from, glm::normalize(direction), kRayLength, mask);
  if (hit && hit.collider->GetComponent<IKillInterface>()) Throw(from);
}

void Canon::Throw(glm::vec2 from) {
  if (childAnimator) childAnimator->SetTrigger("throw");
  // Reset before the template check, so without a bomb the animation still plays at most once per
  // period.
  shootTimer = 0;
  if (bomb.empty()) return;
  GameObject& copy = Assets::Of(world()).Instantiate(bomb);
  copy.transform().SetPosition(glm::vec3(from, 0));
  if (auto* body = copy.GetComponent<Rigidbody2D>()) {
    body->SetPosition(from);
    // A direction of (2, 0) with a force of 20 gives a speed of 40, twice that of (1, 0).
    body->SetVelocity(direction * shootForce);
  }
}

void Canon::SetDisabled(bool disabled) {
  disabled_ = disabled;
  if (disabled && childAnimator) childAnimator->SetTrigger("crouch");
}

}  // namespace rw
