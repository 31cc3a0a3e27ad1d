/*
 * Probes downward for ground each frame, turns the result into a landed or airborne state, and
 * plays the stone's sounds from that state. The landing check runs first because the rolling test
 * reads the state it sets, and the rolling sound comes last because it reads isRolling.
 */
#include "game/gameplay/traps/stone_sound_controller.h"

#include <cmath>

#include "engine/assets/field_codec.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/audio/sound_manager.h"

namespace rw {

RW_REGISTER_COMPONENT(StoneSoundController);

void StoneSoundController::Fields(FieldVisitor& v) {
  v("canRoll", canRoll);
  v("rb2D", rb2D);
  v("distance", distance);
  v("landingSound", landingSound);
  v("rollingSound", rollingSound);
}

void StoneSoundController::Update() {
  CheckLanding();
  if (canRoll) isRolling = state == EnemyState::Landing && rb2D && std::abs(rb2D->angularVelocity()) > kRollingSpeed;
  UpdateRollingSound();
}

void StoneSoundController::CheckLanding() {
  const uint64_t ground = LayerMask::GetMask(world(), {"Ground"});
  const RaycastHit2D hit =
      Physics2D::CircleCast(world(), transform().position(), distance, {0, -1}, kProbeLength, ground);
  // `distance` is both the cast radius and the limit here: at 1.2, a hit at 0.8 counts as landed,
  // and one at 1.2 or beyond as airborne.
  if (!hit || hit.distance >= distance) {
    state = EnemyState::Jump;
    return;
  }
  // The thud belongs to the change from Jump to Landing; a resting stone returns here each frame.
  // As the state starts as Jump, a stone placed on the ground thuds on its first update.
  if (state == EnemyState::Landing) return;
  state = EnemyState::Landing;
  if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlaySound(landingSound, false);
}

void StoneSoundController::UpdateRollingSound() {
  SoundManager* sounds = SoundManager::instance.Get();
  if (!sounds) return;
  // A live soundInstance keeps a second loop from starting on the next rolling frame.
  if (isRolling && !soundInstance)
    soundInstance = sounds->PlaySound(rollingSound, true);
  else if (!isRolling && soundInstance)
    sounds->StopSound(soundInstance);
}

void StoneSoundController::OnDestroy() {
  if (SoundManager* sounds = SoundManager::instance.Get()) sounds->StopSound(soundInstance);
}

}  // namespace rw
