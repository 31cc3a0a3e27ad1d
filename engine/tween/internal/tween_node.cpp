/*
 * Moves a tween, or a sequence of child tweens and callbacks, along its own timeline. Advance
 * spends frame time on the delay first, then MoveTo walks to the new position one loop at a time,
 * applying a value or moving children in each. A sequence drives its children through SetLocal,
 * not Advance, which leads back into MoveTo on the child. User callbacks may kill the node, hence
 * the repeated tests of killed.
 */
#include "engine/tween/internal/tween_node.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rw {

double TweenNode::FullDuration() const {
  const int n = EffectiveLoops();
  // Infinity lets MoveTo clamp an endless tween like any other.
  if (n < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(duration) * n;
}

void TweenNode::Advance(double dt) {
  if (killed || !playing || complete) return;
  if (delayElapsed < delay) {
    delayElapsed += static_cast<float>(dt);
    if (delayElapsed < delay) return;
    // Time beyond the delay is not lost: with delay 1, 0.9 elapsed and dt 0.3, the tween moves 0.2
    // in this same step.
    dt = delayElapsed - delay;
    delayElapsed = delay;
  }
  MoveTo(position + dt, true);
  if (complete) playing = false;
  if (complete && autoKill) Kill(false);
}

void TweenNode::MoveTo(double to, bool callbacks) {
  if (killed) return;
  to = std::clamp(to, 0.0, FullDuration());
  if (to < position) {
    MoveBackward(to, callbacks);
    return;
  }
  // Tested after the backward case, so a finished tween can still be moved back.
  if (complete) return;
  if (!setupDone) Setup();
  if (!started) {
    started = true;
    if (callbacks && onStart) onStart();
    if (killed) return;
  }
  const int n = EffectiveLoops();
  // With duration 1 and three loops, going from 0.5 to 2.25 applies 0.5..1, then 0..1, then
  // 0..0.25, with onStepComplete after each of the first two.
  for (;;) {
    const double loopStart = loop * static_cast<double>(duration);
    const double loopEnd = loopStart + duration;
    if (to < loopEnd) {
      ApplyLoop(position - loopStart, to - loopStart, callbacks);
      position = to;
      return;
    }
    ApplyLoop(position - loopStart, duration, callbacks);
    if (killed) return;
    position = loopEnd;
    const bool last = n >= 0 && loop + 1 >= n;
    // The last loop keeps its number, as Progress reads a yoyo's direction from it.
    if (!last) ++loop;
    complete = last;
    if (callbacks && onStepComplete) onStepComplete();
    if (killed) return;
    if (last) {
      if (callbacks && onComplete) onComplete();
      return;
    }
    // A restarting sequence puts its children back to their start values, last child first, so
    // the earliest one's start wins where several animate the same thing.
    if (sequence && loopType != LoopType::Yoyo) MoveItems(duration, 0, false, false);
    // Makes the next loop count items at its very start again.
    loopEntered = false;
  }
}

void TweenNode::MoveBackward(double to, bool callbacks) {
  complete = false;
  if (LoopAt(to) == loop) {
    const double loopStart = loop * static_cast<double>(duration);
    ApplyLoop(position - loopStart, to - loopStart, callbacks);
    position = to;
    return;
  }
  // Across loops: replay silently from the start, which leaves every child where it belongs.
  Rewind();
  MoveTo(to, false);
}

void TweenNode::Rewind() {
  if (sequence) {
    // Children that have not moved past 0 are left alone.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
      if (it->child && it->child->localPos > 0) it->child->SetLocal(0, false);
  }
  position = 0;
  loop = 0;
  // Comes after loop is reset: with an odd loop number, a yoyo's Progress(0) would give the end
  // value.
  if (plugin && setupDone && TargetAlive()) plugin->Apply(Progress(0));
  complete = false;
  started = false;
  loopEntered = false;
}

// `local` counts from the child's place in its parent and includes the delay: with delay 0.5,
// local 2 is position 1.5.
void TweenNode::SetLocal(double local, bool callbacks) {
  if (local == localPos) return;
  const bool backward = local < localPos;
  localPos = local;
  const double pos = local - delay;
  if (backward && pos <= 0) {
    if (setupDone) Rewind();
    return;
  }
  // Position 0 itself goes through, so a child applies its start value as soon as it is reached.
  if (pos < 0) return;
  MoveTo(pos, callbacks);
}

void TweenNode::Finish(bool callbacks) {
  if (killed || complete) return;
  // This also makes FullDuration finite, without which MoveTo would never arrive.
  if (loops < 0) loops = loop + 1;  // an endless tween ends with its current loop
  delayElapsed = delay;
  MoveTo(FullDuration(), callbacks);
  playing = false;
  if (complete && autoKill) Kill(false);
}

void TweenNode::Kill(bool completeFirst) {
  if (killed) return;
  if (completeFirst) Finish(true);
  // Finish may have killed the node already, through autoKill or a callback; onKill must not run
  // twice.
  if (killed) return;
  KillSilently();
  if (onKill) onKill();
}

void TweenNode::KillSilently() {
  killed = true;
  playing = false;
  // Children go down with their parent without their own onKill being called.
  for (auto& item : items)
    if (item.child) item.child->KillSilently();
}

void TweenNode::Setup() {
  setupDone = true;
  if (plugin && TargetAlive()) plugin->Setup(relative);
  // Stable, so items at the same time keep the order they were added in.
  if (sequence)
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.at < b.at; });
}

void TweenNode::ApplyLoop(double from, double to, bool callbacks) {
  // Only the first move in a loop includes items exactly at its start; for later moves the
  // previous one has covered that point.
  const bool includeStart = !loopEntered;
  loopEntered = true;
  if (sequence) {
    // Both ends pass through Progress, so easing bends the sequence's time. On an odd yoyo loop of
    // duration 2 with linear easing, 0..0.5 becomes 2..1.5 and the children run backward.
    MoveSequence(duration * Progress(from), duration * Progress(to), includeStart, callbacks);
    if (killed) return;
  } else if (TargetAlive()) {
    float progress = Progress(to);
    // Halfway through loop 2, linear easing gives 2.5, so each loop builds on the one before.
    if (loopType == LoopType::Incremental) progress += static_cast<float>(loop);
    plugin->Apply(progress);
  } else {
    return;
  }
  if (callbacks && onUpdate) onUpdate();
}

// A long step is cut at every item's start and end so that callbacks keep their timeline order.
void TweenNode::MoveSequence(double from, double to, bool includeStart, bool callbacks) {
  const double lo = std::min(from, to);
  const double hi = std::max(from, to);
  // With children at 0..1 and 1..2, a step from 0.5 to 1.8 is cut at 1 into 0.5..1 and 1..1.8.
  std::vector<double> marks;
  for (const Item& item : items) {
    if (item.at > lo && item.at < hi) marks.push_back(item.at);
    if (!item.child) continue;
    const double end = item.at + item.child->Span();
    if (end > lo && end < hi) marks.push_back(end);
  }
  if (to >= from)
    std::sort(marks.begin(), marks.end());
  else
    std::sort(marks.rbegin(), marks.rend());
  marks.push_back(to);
  double at = from;
  for (double mark : marks) {
    // Skips repeated marks, but keeps the final one so that a move of zero length still reaches
    // items at that time.
    if (mark == at && mark != to) continue;
    MoveItems(at, mark, includeStart, callbacks);
    if (killed) return;
    includeStart = false;
    at = mark;
  }
}

void TweenNode::MoveItems(double from, double to, bool includeStart, bool callbacks) {
  if (to >= from) {
    for (size_t i = 0; i < items.size() && !killed; ++i) {
      Item& item = items[i];
      if (item.callback) {
        // The range leaves out `from` and includes `to`, so a callback on a cut fires once, in the
        // step that ends there. Moving backward, the range is mirrored in the same way.
        const bool crossed = (item.at > from || (includeStart && item.at >= from)) && item.at <= to;
        if (callbacks && crossed) item.callback();
      } else if (to >= item.at) {
        item.child->SetLocal(std::min(to - item.at, item.child->Span()), callbacks);
      }
    }
    return;
  }
  for (size_t i = items.size(); i-- > 0 && !killed;) {
    Item& item = items[i];
    if (item.callback) {
      if (callbacks && item.at >= to && item.at < from) item.callback();
    } else if (item.child->localPos >= 0) {
      item.child->SetLocal(std::clamp(to - item.at, 0.0, item.child->Span()), callbacks);
    }
  }
}

float TweenNode::Progress(double local) const {
  // A tween without duration counts as being at its end.
  float t = duration > 0 ? static_cast<float>(std::clamp(local / duration, 0.0, 1.0)) : 1.0f;
  if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
  if (!curve) return EaseValue(ease, t);
  if (curve->length() == 0) return t;
  const float first = curve->keys().front().time;
  const float last = curve->keys().back().time;
  // Stretches t over the curve's own time span: with keys from 0 to 2, t = 0.5 reads the curve at
  // 1.
  return curve->Evaluate(first + t * (last - first));
}

int TweenNode::LoopAt(double pos) const {
  if (duration <= 0) return 0;
  int k = static_cast<int>(std::floor(pos / duration));
  const int n = EffectiveLoops();
  // The very end belongs to the last loop: position 3 of three one-second loops gives 3, cut to 2.
  if (n >= 0) k = std::min(k, n - 1);
  return std::max(k, 0);
}

}  // namespace rw
