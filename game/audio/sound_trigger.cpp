/*
 * Filters trigger entries by the Floor tag and hands the configured clip to the sound manager as a
 * one-shot; a missing clip or manager means silence.
 */
#include "game/audio/sound_trigger.h"

#include "engine/assets/field_codec.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider_2d.h"
#include "game/audio/sound_manager.h"

namespace rw {

RW_REGISTER_COMPONENT(SoundTrigger);

void SoundTrigger::Fields(FieldVisitor& v) { v("triggerSound", triggerSound); }

void SoundTrigger::OnTriggerEnter2D(Collider2D& other) {
  if (!triggerSound || !other.CompareTag("Floor")) return;
  if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlaySound(triggerSound, false);
}

}  // namespace rw
