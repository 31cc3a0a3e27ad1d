#pragma once
#include <memory>

#include "engine/assets/object_pool.h"
#include "engine/core/ref.h"
#include "game/core/mono_singleton.h"

namespace rw {

class AudioClip;
class GameObject;

// Every sound effect of the game: each gets a pooled "Sound" player that plays its clip once (or
// loops until stopped) and goes back to the pool. A handle is the player object.
class SoundManager : public MonoSingleton<SoundManager> {
 public:
  ObjectPool soundPool;  // copies of the "Sound" template, each carrying an AudioSource
  std::shared_ptr<AudioClip> winSound;
  std::shared_ptr<AudioClip> cutSound;
  std::shared_ptr<AudioClip> diamondSound;
  std::shared_ptr<AudioClip> movingFloorSound;
  std::shared_ptr<AudioClip> blueDiamondSound;
  std::shared_ptr<AudioClip> purpleDiamondSound;
  std::shared_ptr<AudioClip> orangeDiamondSound;
  std::shared_ptr<AudioClip> brokenBoardSound;
  std::shared_ptr<AudioClip> explosionSound;
  std::shared_ptr<AudioClip> knifeDropSound;
  std::shared_ptr<AudioClip> btnSound;
  std::shared_ptr<AudioClip> unlockSound;
  std::shared_ptr<AudioClip> fireSound;
  std::shared_ptr<AudioClip> splashSound;
  std::shared_ptr<AudioClip> jetSound;

  SoundManager();
  void Fields(FieldVisitor& v) override;
  void Awake() override;

  // A one-shot returns its player after the clip's length; a loop plays until StopSound.
  Ref<GameObject> PlaySound(std::shared_ptr<AudioClip> clip, bool loop);
  // Returns the player when it is still out (which stops it); the handle is cleared in any case.
  void StopSound(Ref<GameObject>& handle);
  void StopAllSound();

  void Win();
  void Lose() {}
  void Cut();
  void Diamond();
  Ref<GameObject> MoveFloor();
  void PlayBlueDiamond();
  void PlayPurpleDiamond();
  void PlayOrangeDiamond();
  void Hit() {}
  void PlayBrokenBoardSound();
  void PlayBoardDrop() {}
  void PlayKnifeDrop();
  void PlayExplosion();
  void PlayerBtnSound();
  void PlayUnlock();
  // A fire flaring up on oil.
  void PlayFire();
  void PlaySplash();
  // The running water of a hydrant or tap, until StopSound.
  Ref<GameObject> PlayJet();

 private:
  ObjectPool& Pool();
};

}  // namespace rw
