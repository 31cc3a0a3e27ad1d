/*
 * Drives a single ClipPlayer for clips chosen by name or by default. Awake hands the component to
 * AnimatorSystem, both Play overloads end in PlayClip, and Tick advances the player until it
 * reports finished, which clears playing_. Stop only clears that flag, so the pose stays where it
 * was.
 */
#include "engine/anim/animation.h"

#include "engine/anim/animation_clip.h"
#include "engine/anim/internal/animator_system.h"
#include "engine/assets/field_codec.h"
#include "engine/base/log.h"
#include "engine/core/world.h"

namespace rw {

RW_REGISTER_COMPONENT(Animation);

void Animation::Fields(FieldVisitor& v) {
  v("clip", clip);
  v("clips", clips);
  v("playAutomatically", playAutomatically);
}

void Animation::Awake() { world().system<AnimatorSystem>().Add(*this); }

void Animation::OnEnable() {
  if (playAutomatically && clip) Play();
}

void Animation::PlayClip(std::shared_ptr<AnimationClip> c) {
  player_.Bind(gameObject(), std::move(c));
  // Shows the first frame at once; events at time 0 still wait for the first Tick.
  player_.Sample();
  playing_ = true;
}

bool Animation::Play() {
  if (!clip) return false;
  PlayClip(clip);
  return true;
}

bool Animation::Play(std::string_view name) {
  if (clip && clip->name == name) return Play();
  for (auto& c : clips)
    if (c && c->name == name) {
      PlayClip(c);
      return true;
    }
  Log::Warning("Animation.Play on {}: no clip named {}", gameObject().name, name);
  return false;
}

void Animation::Stop() { playing_ = false; }

bool Animation::IsPlaying(std::string_view name) const {
  return playing_ && player_.clip() && player_.clip()->name == name;
}

void Animation::Tick(float seconds) {
  if (!playing_) return;
  player_.Advance(seconds);
  if (player_.finished()) playing_ = false;
}

}  // namespace rw
