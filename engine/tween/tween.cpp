/*
 * Implements the tween handle: a weak pointer that is locked on each call, so it never keeps the
 * tween alive and does nothing once the node is gone. Setters write straight to the node, with
 * those that alter its length refused once it is in a sequence. Playback calls go through Control,
 * which also turns away nested tweens because their sequence drives them. The queries read the
 * node's run state without changing it.
 */
#include "engine/tween/tween.h"

#include <limits>

#include "engine/base/log.h"
#include "engine/tween/internal/tween_node.h"

namespace rw {
namespace {

// Settings that change a node's length must come before it joins a sequence.
bool CheckNotNested(const TweenNode& node, const char* setting) {
  // Sequence::Insert measures the child's span once, when it is added; a later change of delay or
  // loops would leave the sequence's duration and the items placed after it out of step.
  if (!node.parent) return true;
  Log::Error("Tween::{}: the tween is already inside a sequence; set it before adding it", setting);
  return false;
}

}  // namespace

// A dead tween yields null silently, while a nested one also logs a warning. The returned
// shared_ptr keeps the node alive until the caller is done, even if the call kills the tween.
std::shared_ptr<TweenNode> Tween::Control(const char* action) const {
  auto node = node_.lock();
  if (!node || node->killed) return nullptr;
  if (node->parent) {
    Log::Warning("Tween::{}: a tween inside a sequence is driven by its sequence; ignored", action);
    return nullptr;
  }
  return node;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto node = node_.lock()) {
    node->ease = ease;
    // Dropped so that a curve from an earlier call does not remain beside the named ease.
    node->curve.reset();
  }
  return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
  auto node = node_.lock();
  if (!node) return *this;
  if (curve.length() == 0) {
    Log::Error("Tween::SetEase: the curve has no keys; easing linearly");
    node->ease = Ease::Linear;
    node->curve.reset();
    return *this;
  }
  // The tween gets its own copy, so the caller may change or destroy the curve afterwards.
  node->curve = std::make_shared<const AnimationCurve>(curve);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  auto node = node_.lock();
  if (!node || !CheckNotNested(*node, "SetDelay")) return *this;
  // Written as a negation so that NaN, which fails every comparison, is replaced by 0 along with
  // negative delays.
  if (!(seconds >= 0)) {
    Log::Error("Tween::SetDelay: delay {} is not a positive number of seconds; using 0", seconds);
    seconds = 0;
  }
  node->delay = seconds;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  auto node = node_.lock();
  if (!node || !CheckNotNested(*node, "SetLoops")) return *this;
  if (loops < -1) {
    Log::Error("Tween::SetLoops: loop count {} is invalid (-1 means for ever); using -1", loops);
    loops = -1;
  }
  // Zero loops counts as one, silently, so the stored count is either -1 or at least 1: 0 becomes
  // 1, and -5 has become -1 above.
  node->loops = loops == 0 ? 1 : loops;
  node->loopType = type;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (auto node = node_.lock()) node->relative = relative;
  return *this;
}

Tween& Tween::SetId(TweenId id) {
  if (auto node = node_.lock()) node->id = std::move(id);
  return *this;
}

Tween& Tween::SetTarget(const Object& target) {
  if (auto node = node_.lock()) {
    // The flag tells a tween that never had a target from one whose target was destroyed; the
    // reference is null in both cases, but TargetAlive must fail just for the second.
    node->hasTarget = true;
    node->target.Reset(const_cast<Object*>(&target));
  }
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  if (auto node = node_.lock()) node->unscaled = unscaledTime;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (auto node = node_.lock()) node->autoKill = autoKill;
  return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
  if (auto node = node_.lock()) node->onStart = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (auto node = node_.lock()) node->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
  if (auto node = node_.lock()) node->onStepComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (auto node = node_.lock()) node->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
  if (auto node = node_.lock()) node->onKill = std::move(callback);
  return *this;
}

void Tween::Play() {
  // A completed tween is left alone; Restart is the call that runs it again.
  if (auto node = Control("Play"); node && !node->complete) node->playing = true;
}

void Tween::Pause() {
  if (auto node = Control("Pause")) node->playing = false;
}

void Tween::Restart(bool includeDelay) {
  auto node = Control("Restart");
  if (!node) return;
  node->Rewind();
  if (includeDelay) node->delayElapsed = 0;
  node->playing = true;
}

void Tween::Complete(bool withCallbacks) {
  if (auto node = Control("Complete")) node->Finish(withCallbacks);
}

void Tween::Kill(bool complete) {
  if (auto node = Control("Kill")) node->Kill(complete);
}

void Tween::Goto(float position, bool andPlay) {
  auto node = Control("Goto");
  if (!node) return;
  // Marks the delay as used up, since the jump goes straight into the tween's own time.
  node->delayElapsed = node->delay;
  node->MoveTo(position, false);
  // `complete` is read after MoveTo, which may have reached the end. On a 2 s tween Goto(5) is
  // clamped to 2, so even with andPlay it does not play on, and with autoKill it is killed here.
  node->playing = andPlay && !node->complete;
  if (node->complete && node->autoKill) node->Kill(false);
}

bool Tween::IsActive() const {
  auto node = node_.lock();
  return node && !node->killed;
}

bool Tween::IsPlaying() const {
  auto node = node_.lock();
  // False for a nested tween even while its sequence runs, but true during the delay, as that is
  // not tested.
  return node && !node->killed && !node->parent && node->playing && !node->complete;
}

bool Tween::IsComplete() const {
  auto node = node_.lock();
  return node && node->complete;
}

float Tween::Elapsed(bool includeLoops) const {
  auto node = node_.lock();
  if (!node) return 0;
  // With 2 s loops, position 5 lies in loop 2, so this gives 5 with loops included and 1 without.
  return includeLoops ? static_cast<float>(node->position) : node->ElapsedInLoop();
}

float Tween::Duration(bool includeLoops) const {
  auto node = node_.lock();
  if (!node) return 0;
  return includeLoops ? static_cast<float>(node->FullDuration()) : node->duration;
}

int Tween::CompletedLoops() const {
  auto node = node_.lock();
  if (!node) return 0;
  // `loop` is a zero-based index, so it equals the number of loops finished so far: 2 during the
  // third loop. Once complete, the last loop counts too, and a zero-length tween reports 1
  // whatever its loop setting.
  return node->complete ? node->EffectiveLoops() : node->loop;
}

}  // namespace rw
