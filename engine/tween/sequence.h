#pragma once
#include "engine/tween/tween.h"

namespace rw {

// A timeline of tweens, intervals and callbacks played as one tween; made by
// TweenManager::CreateSequence. Build it before it first plays: a playing sequence refuses new
// items. A tween added here is driven by the sequence from then on (its own controls are
// ignored, its delay counts on the timeline, an endless one plays once). Sequences ease
// linearly unless SetEase says otherwise; the ease then bends the whole timeline.
class Sequence : public Tween {
 public:
  Sequence() = default;

  Sequence& Append(const Tween& tween);
  Sequence& Prepend(const Tween& tween);
  // At the start time of the last tween, interval or callback added.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float at, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& PrependCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at, std::function<void()> callback);

  // The Tween setters, returning the sequence so that chains keep going.
  Sequence& SetEase(Ease ease) { return Chain(Tween::SetEase(ease)); }
  Sequence& SetEase(const AnimationCurve& curve) { return Chain(Tween::SetEase(curve)); }
  Sequence& SetDelay(float seconds) { return Chain(Tween::SetDelay(seconds)); }
  Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) { return Chain(Tween::SetLoops(loops, type)); }
  Sequence& SetId(TweenId id) { return Chain(Tween::SetId(std::move(id))); }
  Sequence& SetTarget(const Object& target) { return Chain(Tween::SetTarget(target)); }
  Sequence& SetUpdate(bool unscaledTime) { return Chain(Tween::SetUpdate(unscaledTime)); }
  Sequence& SetAutoKill(bool autoKill = true) { return Chain(Tween::SetAutoKill(autoKill)); }
  Sequence& OnStart(std::function<void()> f) { return Chain(Tween::OnStart(std::move(f))); }
  Sequence& OnUpdate(std::function<void()> f) { return Chain(Tween::OnUpdate(std::move(f))); }
  Sequence& OnStepComplete(std::function<void()> f) { return Chain(Tween::OnStepComplete(std::move(f))); }
  Sequence& OnComplete(std::function<void()> f) { return Chain(Tween::OnComplete(std::move(f))); }
  Sequence& OnKill(std::function<void()> f) { return Chain(Tween::OnKill(std::move(f))); }

 private:
  friend class TweenManager;
  explicit Sequence(std::weak_ptr<TweenNode> node) : Tween(std::move(node)) {}
  Sequence& Chain(Tween&) { return *this; }
  // The sequence's node when it may still be built, else null after logging why.
  std::shared_ptr<TweenNode> Building(const char* action) const;
  void Shift(double seconds);
};

}  // namespace rw
