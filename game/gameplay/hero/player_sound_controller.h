#pragma once
#include <memory>

#include "engine/core/component.h"

namespace rw {

class AudioClip;

// Plays the hero's authored sounds; the model's animation events call these by name.
class PlayerSoundController : public Behaviour {
 public:
  std::shared_ptr<AudioClip> footstep;
  std::shared_ptr<AudioClip> dead;
  std::shared_ptr<AudioClip> landing;
  std::shared_ptr<AudioClip> attack;

  void Fields(FieldVisitor& v) override;
  void Methods(MethodTable& m) override;

  void PlayFootstep() { Play(footstep); }
  void PlayDead() { Play(dead); }
  void PlayLanding() { Play(landing); }
  void PlayAttack() { Play(attack); }

 private:
  void Play(const std::shared_ptr<AudioClip>& clip);
};

}  // namespace rw
