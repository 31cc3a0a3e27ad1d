/*
 * Hides the stream at Awake. Once startLaunch is set, by Flush or as a field, each physics step
 * shoots the jet from launchPoint and passes the point it hits to the stream.
 */
#include "game/gameplay/water_fire/hydrant.h"

#include "engine/assets/field_codec.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "game/audio/sound_manager.h"
#include "game/gameplay/water_fire/water_jet.h"
#include "game/gameplay/water_fire/water_stream.h"

namespace rw {

RW_REGISTER_COMPONENT(Hydrant);

void Hydrant::Fields(FieldVisitor& v) {
  v("stream", stream);
  v("launchPoint", launchPoint);
  v("startLaunch", startLaunch);
}

void Hydrant::Awake() {
  if (stream) stream->gameObject().SetActive(false);
}

void Hydrant::Flush() {
  startLaunch = true;
  if (stream) stream->gameObject().SetActive(true);
  // Flush can be called more than once; testing sound_ keeps a second jet sound from starting over
  // the one still held.
  if (SoundManager* sounds = SoundManager::instance.Get(); sounds && !sound_) sound_ = sounds->PlayJet();
}

// Each physics step rather than each frame, so that the push does not depend on the frame rate.
void Hydrant::FixedUpdate() {
  if (!startLaunch || !stream || !launchPoint) return;
  const RaycastHit2D hit = WaterJet::Shoot(world(), launchPoint->position(), stream->direction, stream->force);
  // On a miss the stream is given no new end point for that step.
  if (hit) stream->UpdateStream(hit.point);
}

void Hydrant::OnDestroy() {
  if (SoundManager* sounds = SoundManager::instance.Get()) sounds->StopSound(sound_);
}

}  // namespace rw
