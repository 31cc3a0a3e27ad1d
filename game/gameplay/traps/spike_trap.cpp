/*
 * Serves two kinds of spikes. A hanging one keeps its body unsimulated while Update looks below
 * it, and switches simulation on when the player is found. Either kind answers the player's touch,
 * by collision or trigger, by calling Save on the hero, and a floor one also raises its spike.
 */
#include "game/gameplay/traps/spike_trap.h"

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/transform_tweens.h"
#include "game/core/game_interfaces.h"

namespace rw {

RW_REGISTER_COMPONENT(SpikeTrap);

void SpikeTrap::Fields(FieldVisitor& v) {
  v("thisRigidbody", thisRigidbody);
  v("spike", spike);
  v("isTop", isTop);
  v("isBottom", isBottom);
}

void SpikeTrap::Update() {
  // Once the body is simulated the search ends, since the fall has begun.
  if (!isTop || !thisRigidbody || thisRigidbody->simulated()) return;
  const glm::vec2 down = -glm::vec2(transform().up());
  // The ray starts inside the trap's own shapes; the first thing beyond them decides.
  for (const RaycastHit2D& hit : Physics2D::RaycastAll(world(), glm::vec2(transform().position()), down, kRayLength)) {
    if (!hit.transform || hit.transform->IsChildOf(transform()) || transform().IsChildOf(*hit.transform)) continue;
    if (hit.transform->gameObject().CompareTag("Player")) thisRigidbody->SetSimulated(true);
    // Reached on the first foreign hit whatever its tag, so an object between the trap and the
    // player holds the fall back.
    return;
  }
}

void SpikeTrap::OnCollisionEnter2D(const Collision2D& collision) {
  if (collision.gameObject) Touch(*collision.gameObject);
}

void SpikeTrap::OnTriggerEnter2D(Collider2D& other) { Touch(other.gameObject()); }

void SpikeTrap::Touch(GameObject& other) {
  if (!other.CompareTag("Player")) return;
  // The height is an absolute local y, so repeated touches aim at the same 0.3 and do not add up.
  if (isBottom && spike) DOLocalMoveY(*spike, kPopHeight, kPopSeconds);
  if (auto* hero = other.GetComponent<ISaveInterface>()) hero->Save();
}

}  // namespace rw
