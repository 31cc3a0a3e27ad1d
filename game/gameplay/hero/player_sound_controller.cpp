/*
 * Makes four sounds callable by method name and sends them through one helper to the sound
 * manager. A missing clip or a missing manager results in silence, so a model may leave out sounds
 * it does not have.
 */
#include "game/gameplay/hero/player_sound_controller.h"

#include "engine/assets/field_codec.h"
#include "engine/audio/audio_clip.h"
#include "game/audio/sound_manager.h"

namespace rw {

RW_REGISTER_COMPONENT(PlayerSoundController);

void PlayerSoundController::Fields(FieldVisitor& v) {
  v("footstep", footstep);
  v("dead", dead);
  v("landing", landing);
  v("attack", attack);
}

void PlayerSoundController::Methods(MethodTable& m) {
  m("PlayFootstep", [this] { PlayFootstep(); });
  m("PlayDead", [this] { PlayDead(); });
  m("PlayLanding", [this] { PlayLanding(); });
  m("PlayAttack", [this] { PlayAttack(); });
}

void PlayerSoundController::Play(const std::shared_ptr<AudioClip>& clip) {
  if (!clip) return;
  if (SoundManager* sound = SoundManager::instance.Get()) sound->PlaySound(clip, false);
}

}  // namespace rw
