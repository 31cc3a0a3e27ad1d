/*
 * Turns a new contact into a hit cue when its squared relative speed exceeds the threshold.
 */
#include "game/audio/play_on_hit.h"

#include <glm/geometric.hpp>

#include "engine/assets/field_codec.h"
#include "engine/physics/collision_2d.h"
#include "game/audio/sound_manager.h"

namespace rw {

RW_REGISTER_COMPONENT(PlayOnHit);

void PlayOnHit::Fields(FieldVisitor& v) { v("trashhold", trashhold); }

void PlayOnHit::OnCollisionEnter2D(const Collision2D& collision) {
  if (!IsHit(collision)) return;
  if (SoundManager* sounds = SoundManager::instance.Get()) sounds->Hit();
}

bool PlayOnHit::IsHit(const Collision2D& collision) const {
  // With the default of 30, a speed of 5 (25) is silent and 6 (36) counts.
  return glm::dot(collision.relativeVelocity, collision.relativeVelocity) > trashhold;
}

}  // namespace rw
