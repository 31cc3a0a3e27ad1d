/*
 * Kills an object tagged Player when it collides with this one, provided it has an IKillInterface;
 * other contacts are ignored.
 */
#include "game/gameplay/traps/abyss.h"

#include "engine/assets/field_codec.h"
#include "engine/physics/collision_2d.h"
#include "game/core/game_interfaces.h"

namespace rw {

RW_REGISTER_COMPONENT(Abyss);

void Abyss::OnCollisionEnter2D(const Collision2D& collision) {
  GameObject* other = collision.gameObject.Get();
  if (!other || !other->CompareTag("Player")) return;
  if (auto* victim = other->GetComponent<IKillInterface>()) victim->Kill();
}

}  // namespace rw
