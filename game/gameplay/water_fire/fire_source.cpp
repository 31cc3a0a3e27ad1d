/*
 * Moves a fire into one of two end states: saved, which hides the flame and notifies the
 * GameManager, or lost, which shows the big flame and blocks a later Save.
 */
#include "game/gameplay/water_fire/fire_source.h"

#include "engine/assets/field_codec.h"
#include "engine/core/game_object.h"
#include "game/audio/sound_manager.h"
#include "game/core/game_manager.h"

namespace rw {

RW_REGISTER_COMPONENT(FireSource);

void FireSource::Fields(FieldVisitor& v) {
  v("fireEffect", fireEffect);
  v("fireOffEffect", fireOffEffect);
  v("bigFireEffect", bigFireEffect);
  v("Saved", Saved);
  v("isLost", isLost);
}

void FireSource::Awake() { Saved = false; }

void FireSource::Save() {
  if (Saved || isLost) return;
  // Set before the notification, so that a check of the fires made from OnOutFire already counts
  // this one.
  Saved = true;
  if (fireEffect) fireEffect->SetActive(false);
  if (GameManager* game = GameManager::Instance.Get()) game->OnOutFire();
}

void FireSource::Lost() {
  if (bigFireEffect) bigFireEffect->SetActive(true);
  if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlayFire();
  isLost = true;
}

}  // namespace rw
