#pragma once
// The state of one tween or sequence; private to engine/tween (handles reach it through Tween).
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_plugin.h"

namespace rw {

class TweenNode {
 public:
  // A child tween or a callback placed on a sequence's timeline.
  struct Item {
    double at = 0;
    std::shared_ptr<TweenNode> child;
    std::function<void()> callback;
  };

  // Settings.
  bool sequence = false;
  float duration = 0;  // one loop, seconds
  int loops = 1;       // -1: for ever
  LoopType loopType = LoopType::Restart;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  std::shared_ptr<const AnimationCurve> curve;
  bool relative = false;
  bool unscaled = false;
  bool autoKill = true;
  TweenId id;
  bool hasTarget = false;
  Ref<Object> target;
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
  std::unique_ptr<TweenPlugin> plugin;  // tweeners only
  std::vector<Item> items;              // sequences only
  double lastInsertAt = 0;              // where Join puts the next child
  TweenNode* parent = nullptr;          // the sequence driving this node

  // Run state.
  bool playing = true;
  bool killed = false;
  bool complete = false;
  bool setupDone = false;  // start values read, sequence sorted
  bool started = false;    // OnStart has run since the last rewind
  bool loopEntered = false;
  float delayElapsed = 0;
  double position = 0;  // seconds after the delay, loops included
  int loop = 0;         // index of the loop `position` is in
  double localPos = -1; // time on the parent's timeline last applied; -1 before the parent reached it

  double FullDuration() const;
  double Span() const { return delay + FullDuration(); }  // length on a parent's timeline
  int EffectiveLoops() const { return duration > 0 ? loops : 1; }
  bool TargetAlive() const { return !hasTarget || target.Get() != nullptr; }
  float ElapsedInLoop() const { return static_cast<float>(position - loop * static_cast<double>(duration)); }

  // Top-level step by `dt` seconds of this tween's clock.
  void Advance(double dt);
  // Moves to `to` seconds (clamped to the full duration), applying values on the way.
  void MoveTo(double to, bool callbacks);
  // Back to the start values without callbacks.
  void Rewind();
  // Driven by a parent: `local` is time on the parent's timeline since this node's slot began.
  void SetLocal(double local, bool callbacks);
  void Finish(bool callbacks);
  void Kill(bool complete);
  void KillSilently();

 private:
  void Setup();
  void MoveBackward(double to, bool callbacks);
  void ApplyLoop(double from, double to, bool callbacks);
  void MoveSequence(double from, double to, bool includeStart, bool callbacks);
  void MoveItems(double from, double to, bool includeStart, bool callbacks);
  float Progress(double local) const;
  int LoopAt(double pos) const;
};

}  // namespace rw
