#pragma once
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/tween/ease.h"

namespace rw {

class AnimationCurve;
class Object;
class TweenNode;

enum class LoopType { Restart, Yoyo, Incremental };

constexpr auto EnumNamesOf(LoopType) { return std::array<const char*, 3>{"Restart", "Yoyo", "Incremental"}; }

// A tag for killing or completing tweens as a group: a number or a text.
struct TweenId {
  TweenId() = default;
  TweenId(int number) : value(number) {}
  TweenId(const char* text) : value(std::string(text)) {}
  TweenId(std::string text) : value(std::move(text)) {}
  bool empty() const { return value.index() == 0; }
  friend bool operator==(const TweenId&, const TweenId&) = default;

  std::variant<std::monostate, int, std::string> value;
};

// A handle to one tween (or sequence) owned by the TweenManager. Copies share the tween; once the
// tween is killed every call is a harmless no-op and the queries read false or 0. Setters chain.
// Defaults: ease OutQuad, one loop, no delay, game time, killed when complete.
class Tween {
 public:
  Tween() = default;

  Tween& SetEase(Ease ease);
  // The curve is sampled over its keys' time span as the tween runs from 0 to 1.
  Tween& SetEase(const AnimationCurve& curve);
  // Seconds before the tween starts (and reads its start value).
  Tween& SetDelay(float seconds);
  // Loop count, -1 for ever. Yoyo runs every other loop backwards; Incremental adds the change
  // again on each loop.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // The end value is an offset from the start value.
  Tween& SetRelative(bool relative = true);
  Tween& SetId(TweenId id);
  // Kill(target) finds it; once the target is destroyed the tween dies without touching it and
  // without running its callbacks.
  Tween& SetTarget(const Object& target);
  // True: advances on real time, ignoring the time scale.
  Tween& SetUpdate(bool unscaledTime);
  Tween& SetAutoKill(bool autoKill = true);

  Tween& OnStart(std::function<void()> callback);         // after the delay, when it first moves
  Tween& OnUpdate(std::function<void()> callback);        // every step it moves
  Tween& OnStepComplete(std::function<void()> callback);  // end of every loop
  Tween& OnComplete(std::function<void()> callback);      // end of the last loop
  Tween& OnKill(std::function<void()> callback);

  void Play();
  void Pause();
  // Back to the start values, playing; the delay runs again unless includeDelay is false.
  void Restart(bool includeDelay = true);
  // Jumps to the end (an endless tween ends at the end of its current loop).
  void Complete(bool withCallbacks = true);
  void Kill(bool complete = false);
  // Jumps to `position` seconds (loops included) without callbacks.
  void Goto(float position, bool andPlay = false);

  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  // Seconds played, not counting the delay: in all loops, or in the current loop.
  float Elapsed(bool includeLoops = true) const;
  // Seconds of one loop, or of all loops (infinity when endless); the delay is not counted.
  float Duration(bool includeLoops = true) const;
  int CompletedLoops() const;
  explicit operator bool() const { return IsActive(); }

 protected:
  explicit Tween(std::weak_ptr<TweenNode> node) : node_(std::move(node)) {}
  // The live node, or null; `action` names the call for the warning when the node is nested.
  std::shared_ptr<TweenNode> Control(const char* action) const;

  std::weak_ptr<TweenNode> node_;

  friend class TweenManager;
  friend class Sequence;
};

}  // namespace rw
