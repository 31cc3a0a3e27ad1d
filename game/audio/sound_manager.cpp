/*
 * Plays clips on pooled player objects. The named cues funnel into PlaySound, which takes a player
 * from the pool, sets its clip and loop flag, starts it and, for a one-shot, books its return. The
 * handle of a loop is what its caller must keep and later pass to StopSound.
 */
#include "game/audio/sound_manager.h"

#include <stdexcept>

#include "engine/assets/field_codec.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"

namespace rw {

RW_REGISTER_COMPONENT(SoundManager);

SoundManager::SoundManager() {
  soundPool.prefab = "templates/Sound";
  soundPool.preload = 4;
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
  v("fireSound", fireSound);
  v("splashSound", splashSound);
  v("jetSound", jetSound);
}

void SoundManager::Awake() {
  MonoSingleton::Awake();
  Pool();
}

ObjectPool& SoundManager::Pool() {
  // Builds the pool on first use, so PlaySound works whether or not Awake has already run.
  if (!soundPool.initialized()) soundPool.Init(world(), "SoundPool", &transform());
  return soundPool;
}

Ref<GameObject> SoundManager::PlaySound(std::shared_ptr<AudioClip> clip, bool loop) {
  ObjectPool& pool = Pool();
  // Sounding players stay under the pool's home, so a scene load does not cut them off.
  GameObject& player = pool.Get(&pool.home()->transform());
  auto* source = player.GetComponent<AudioSource>();
  if (!source) {
    // Hand the player back before throwing, since the caller gets no handle to do it with.
    pool.Release(player);
    throw std::runtime_error("SoundManager: the template " + pool.prefab + " has no AudioSource");
  }
  // Read the length before the clip is moved away. A null clip gives 0, so a one-shot player is
  // then due back with no delay.
  const float length = clip ? clip->length() : 0;
  source->clip = std::move(clip);
  source->loop = loop;
  source->Play();
  if (!loop) pool.Release(player, length);
  return Ref<GameObject>(player);
}

void SoundManager::StopSound(Ref<GameObject>& handle) {
  if (GameObject* player = handle.Get()) Pool().Release(*player);
  handle.Reset();
}

// Reaches looping players too, which have no timed return.
void SoundManager::StopAllSound() { Pool().ReleaseAll(); }

void SoundManager::Win() { PlaySound(winSound, false); }
void SoundManager::Cut() { PlaySound(cutSound, false); }
void SoundManager::Diamond() { PlaySound(diamondSound, false); }
// Loops until it is stopped, so unlike the one-shot cues it passes the handle on to the caller.
Ref<GameObject> SoundManager::MoveFloor() { return PlaySound(movingFloorSound, true); }
void SoundManager::PlayBlueDiamond() { PlaySound(blueDiamondSound, false); }
void SoundManager::PlayPurpleDiamond() { PlaySound(purpleDiamondSound, false); }
void SoundManager::PlayOrangeDiamond() { PlaySound(orangeDiamondSound, false); }
void SoundManager::PlayBrokenBoardSound() { PlaySound(brokenBoardSound, false); }
void SoundManager::PlayKnifeDrop() { PlaySound(knifeDropSound, false); }
void SoundManager::PlayExplosion() { PlaySound(explosionSound, false); }
void SoundManager::PlayerBtnSound() { PlaySound(btnSound, false); }
void SoundManager::PlayUnlock() { PlaySound(unlockSound, false); }
void SoundManager::PlayFire() { PlaySound(fireSound, false); }
void SoundManager::PlaySplash() { PlaySound(splashSound, false); }
Ref<GameObject> SoundManager::PlayJet() { return PlaySound(jetSound, true); }

}  // namespace rw
