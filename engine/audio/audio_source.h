#pragma once
#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/core/component.h"

namespace rw {

class AudioClip;

// Plays a clip. Its state (playing, time) follows the game clock, so a run without a sound
// device reports the same as one with; in a window the clip is heard through the mixer too.
class AudioSource final : public Behaviour {
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  bool playOnAwake = true;
  float volume = 1;

  void Fields(FieldVisitor& v) override;
  void Methods(MethodTable& m) override;
  void OnEnable() override;
  void OnDisable() override;

  // Starts the clip from the beginning (restarts it when already playing).
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  void SetVolume(float v);

  bool isPlaying() const;
  bool isPaused() const { return state_ == State::Paused; }
  // Seconds into the clip; a looping clip wraps.
  float time() const;

 private:
  enum class State { Stopped, Playing, Paused };
  double Elapsed() const;

  State state_ = State::Stopped;
  double startedAt_ = 0;  // game time the current run of the clip began, pauses excluded
  double pausedAt_ = 0;
  AudioVoice voice_;
};

}  // namespace rw
