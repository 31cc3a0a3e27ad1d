#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/clip_player.h"
#include "engine/core/component.h"

namespace rw {

class AnimationClip;

// Plays one clip at a time on its object's hierarchy, without a state graph. With
// playAutomatically the default clip starts whenever the object becomes active.
class Animation final : public Behaviour {
 public:
  std::shared_ptr<AnimationClip> clip;  // the default clip
  std::vector<std::shared_ptr<AnimationClip>> clips;
  bool playAutomatically = true;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;

  // Plays the default clip from its start.
  bool Play();
  // Plays the clip of that name (the default one or one of `clips`); false when there is none.
  bool Play(std::string_view name);
  void Stop();
  bool isPlaying() const { return playing_; }
  bool IsPlaying(std::string_view name) const;

  void Tick(float seconds);

 private:
  void PlayClip(std::shared_ptr<AnimationClip> c);

  ClipPlayer player_;
  bool playing_ = false;
};

}  // namespace rw
