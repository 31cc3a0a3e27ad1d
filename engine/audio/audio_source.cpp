/*
 * Runs a game-time clock beside the mixer voice: Play stamps the start, Pause stamps the pause,
 * and UnPause shifts the start by the gap, so Elapsed is a plain subtraction. The state stays
 * Playing after a one-shot runs out, which is why isPlaying also compares the elapsed time with
 * the clip's length.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/assets/field_codec.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"
#include "engine/core/world.h"

namespace rw {

RW_REGISTER_COMPONENT(AudioSource);

void AudioSource::Fields(FieldVisitor& v) {
  v("clip", clip);
  v("loop", loop);
  v("playOnAwake", playOnAwake);
  v("volume", volume);
}

void AudioSource::Methods(MethodTable& m) {
  m("Play", [this] { Play(); });
  m("Stop", [this] { Stop(); });
  m("Pause", [this] { Pause(); });
  m("UnPause", [this] { UnPause(); });
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
  AudioDevice::Stop(voice_);
  if (!clip) {
    Log::Warning("AudioSource on {}: Play without a clip", name());
    state_ = State::Stopped;
    return;
  }
  state_ = State::Playing;
  startedAt_ = world().time().time;
  voice_ = AudioDevice::Play(clip->chunk(), loop, volume);
}

void AudioSource::Stop() {
  AudioDevice::Stop(voice_);
  state_ = State::Stopped;
}

void AudioSource::Pause() {
  // A one-shot that has run out fails this test though its state is still Playing, so it cannot
  // become paused.
  if (!isPlaying()) return;
  pausedAt_ = world().time().time;
  state_ = State::Paused;
  AudioDevice::Pause(voice_);
}

void AudioSource::UnPause() {
  if (state_ != State::Paused) return;
  // Started at 10, paused at 12, resumed at 15: the start becomes 13 and Elapsed goes on from 2.
  startedAt_ += world().time().time - pausedAt_;
  state_ = State::Playing;
  AudioDevice::Resume(voice_);
}

void AudioSource::SetVolume(float v) {
  volume = v;
  AudioDevice::SetVolume(voice_, v);
}

double AudioSource::Elapsed() const {
  if (state_ == State::Stopped) return 0;
  const double now = state_ == State::Paused ? pausedAt_ : world().time().time;
  return now - startedAt_;
}

bool AudioSource::isPlaying() const {
  if (state_ != State::Playing || !clip) return false;
  // A tiny tolerance: a clip of 0.25 s ends on the frame at 0.25 s, not one later.
  return loop || Elapsed() < clip->length() - 1e-6;
}

float AudioSource::time() const {
  if (state_ == State::Stopped || !clip || clip->length() <= 0) return 0;
  const double t = Elapsed();
  // At 2.5 s a looping clip of 1 s reports 0.5; a one-shot stays at 1.
  if (loop) return static_cast<float>(std::fmod(t, static_cast<double>(clip->length())));
  return static_cast<float>(std::min(t, static_cast<double>(clip->length())));
}

}  // namespace rw
