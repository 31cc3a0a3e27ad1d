/*
 * Explodes on contact, or a fuse's length after being killed, then kills and pushes what overlaps
 * the blast radius. A bomb is itself killable, so a blast that reaches another bomb lights its
 * fuse and the explosions run in a chain.
 */
#include "game/gameplay/traps/bomb.h"

#include "engine/assets/assets.h"
#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/audio/sound_manager.h"
#include "game/gameplay/hero/body_force_extension.h"

namespace rw {

RW_REGISTER_COMPONENT(Bomb);

void Bomb::Fields(FieldVisitor& v) {
  v("explosionRadius", explosionRadius);
  v("explosionEffect", explosionEffect);
  v("explosionForce", explosionForce);
  v("isColliderFloor", isColliderFloor);
}

// Invoke in Kill finds the action by this name, so the two strings must match.
void Bomb::Methods(MethodTable& m) { m("Explode", [this] { Explode(); }); }

void Bomb::OnCollisionEnter2D(const Collision2D& collision) {
  GameObject* other = collision.gameObject.Get();
  if (!other || other->CompareTag("Chain")) return;
  if (other->CompareTag("Floor") && !isColliderFloor) return;
  Explode();
}

void Bomb::Kill() { Invoke("Explode", kFuse); }

void Bomb::Explode() {
  if (gameObject().IsDestroying()) return;  // already blown up this frame
  const glm::vec2 at(transform().position());
  if (!explosionEffect.empty()) {
    GameObject& effect = Assets::Of(world()).Instantiate(explosionEffect);
    effect.transform().SetPosition(glm::vec3(at, 0));
    effect.transform().SetLocalScale(glm::vec3(kEffectScale));
  }
  if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlayExplosion();
  // Requested before the kills below, so a kill that leads back into Explode stops at the
  // IsDestroying check.
  world().Destroy(gameObject());
  for (Collider2D* collider : Physics2D::OverlapCircleAll(world(), at, explosionRadius)) {
    GameObject& target = collider->gameObject();
    // The bomb's own collider can be among the results, hence the test against itself. Bodies are
    // pushed below whether or not they are killable.
    if (auto* victim = target.GetComponent<IKillInterface>(); victim && &target != &gameObject()) victim->Kill();
    if (Rigidbody2D* body = collider->attachedRigidbody())
      BodyForceExtension::AddExplosionForce(*body, explosionForce, at, explosionRadius);
  }
}

}  // namespace rw
