#include "game/audio/sound_manager.h"

#include "engine/assets/codecs.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"

namespace rw {

RW_REGISTER_COMPONENT(SoundManager);

SoundManager::SoundManager() {
  soundPool.pool.prefab = "templates/Sound";
  soundPool.pool.preload = 4;
}

void SoundManager::Fields(FieldVisitor& v) {
  v("soundPool", soundPool);
  v("winSound", winSound);
  v("cutSound", cutSound);
  v("diamondSound", diamondSound);
  v("movingFloorSound", movingFloorSound);
  v("blueDiamondSound", blueDiamondSound);
  v("purpleDiamondSound", purpleDiamondSound);
  v("orangeDiamondSound", orangeDiamondSound);
  v("brokenBoardSound", brokenBoardSound);
  v("explosionSound", explosionSound);
  v("knifeDropSound", knifeDropSound);
  v("btnSound", btnSound);
  v("unlockSound", unlockSound);
}

void SoundManager::Awake() {
  MonoSingleton::Awake();
  Pool();
}

AudioPlayerPool& SoundManager::Pool() {
  // The players live under this object, so they follow it across scene loads.
  if (!soundPool.pool.initialized()) soundPool.Init(world(), "SoundPool", &transform());
  return soundPool;
}

Ref<GameObject> SoundManager::PlaySound(std::shared_ptr<AudioClip> clip, bool loop) {
  return Ref<GameObject>(Pool().Play(std::move(clip), loop));
}

void SoundManager::StopSound(Ref<GameObject>& handle) { Pool().Stop(handle); }

void SoundManager::StopAllSound() { Pool().StopAll(); }

void SoundManager::Win() { PlaySound(winSound, false); }
void SoundManager::Cut() { PlaySound(cutSound, false); }
void SoundManager::Diamond() { PlaySound(diamondSound, false); }
Ref<GameObject> SoundManager::MoveFloor() { return PlaySound(movingFloorSound, true); }
void SoundManager::PlayBlueDiamond() { PlaySound(blueDiamondSound, false); }
void SoundManager::PlayPurpleDiamond() { PlaySound(purpleDiamondSound, false); }
void SoundManager::PlayOrangeDiamond() { PlaySound(orangeDiamondSound, false); }
void SoundManager::PlayBrokenBoardSound() { PlaySound(brokenBoardSound, false); }
void SoundManager::PlayKnifeDrop() { PlaySound(knifeDropSound, false); }
void SoundManager::PlayExplosion() { PlaySound(explosionSound, false); }
void SoundManager::PlayerBtnSound() { PlaySound(btnSound, false); }
void SoundManager::PlayUnlock() { PlaySound(unlockSound, false); }

}  // namespace rw
