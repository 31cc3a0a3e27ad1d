/*
 * Steps the tweens of a world once a frame and applies bulk operations to those matching an id or
 * a target. New nodes are appended to one shared list, and both the tick and the bulk calls walk
 * it by index, passing over nodes that are killed or have a parent. Killing only marks a node; the
 * end of Tick is where entries leave the list, so indices hold while callbacks run.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/core/world.h"
#include "engine/tween/internal/tween_node.h"

namespace rw {
namespace {

bool IsTopLevel(const TweenNode& node) { return !node.killed && !node.parent; }

bool HasTarget(const TweenNode& node, const Object& target) {
  return node.hasTarget && node.target.Get() == &target;
}

}  // namespace

TweenManager::TweenManager(World& world) : world_(world) { world_.SetTweenPhase(this); }

TweenManager::~TweenManager() { world_.SetTweenPhase(nullptr); }

void TweenManager::Tick(const Time& time) {
  // Tweens made by callbacks during this pass wait for the next frame. Nodes are only dropped
  // after the pass, so a raw pointer stays valid even if a callback grows the list.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenNode* node = tweens_[i].get();
    if (!IsTopLevel(*node)) continue;
    // Checked before Advance, so the plugin is not asked to write into an object that is gone.
    if (!node->TargetAlive()) {
      node->KillSilently();
      continue;
    }
    node->Advance(node->unscaled ? time.unscaledDeltaTime : time.deltaTime);
  }
  // Nodes that gained a parent leave the list here too. A completed tween that was not killed
  // stays in it.
  std::erase_if(tweens_, [](const std::shared_ptr<TweenNode>& n) { return !IsTopLevel(*n); });
}

Tween TweenManager::Fade(const Object& target, std::function<Color()> getter,
                         std::function<void(const Color&)> setter, float endAlpha, float duration) {
  // Both closures copy the getter. The setter side reads the colour again at each step and swaps
  // only alpha, so a red (1, 0, 0, 1) at alpha 0.5 is written as (1, 0, 0, 0.5).
  auto get = [getter] { return getter().a; };
  auto set = [getter, setter](const float& a) { setter(getter().WithAlpha(a)); };
  return To<float>(target, get, set, endAlpha, duration);
}

Tween TweenManager::Create(std::unique_ptr<TweenPlugin> plugin, float duration, const Object* target) {
  // The negated test also catches NaN, which fails every comparison. A duration of -1 or NaN
  // becomes 0, while 0 itself passes without a message.
  if (!(duration >= 0)) {
    Log::Error("TweenManager: duration {} is not a positive number of seconds; using 0", duration);
    duration = 0;
  }
  auto node = std::make_shared<TweenNode>();
  node->plugin = std::move(plugin);
  node->duration = duration;
  if (target) {
    node->hasTarget = true;
    node->target.Reset(const_cast<Object*>(target));
  }
  return Tween(Add(std::move(node)));
}

Sequence TweenManager::CreateSequence() {
  auto node = std::make_shared<TweenNode>();
  node->sequence = true;
  node->ease = Ease::Linear;
  return Sequence(Add(std::move(node)));
}

std::shared_ptr<TweenNode> TweenManager::Add(std::shared_ptr<TweenNode> node) {
  tweens_.push_back(node);
  return node;
}

// The shared_ptr copy keeps the node alive while its action runs, and the count taken beforehand
// leaves out nodes that a callback appends. Match is evaluated when a node's turn comes, so one
// killed by an earlier action is neither touched nor counted.
template <class Match, class Action>
int TweenManager::ForEach(Match match, Action action) {
  int affected = 0;
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<TweenNode> node = tweens_[i];
    if (!IsTopLevel(*node) || !match(*node)) continue;
    action(*node);
    ++affected;
  }
  return affected;
}

int TweenManager::Kill(const TweenId& id, bool complete) {
  return ForEach([&](TweenNode& n) { return n.id == id; }, [&](TweenNode& n) { n.Kill(complete); });
}

int TweenManager::Kill(const Object& target, bool complete) {
  return ForEach([&](TweenNode& n) { return HasTarget(n, target); }, [&](TweenNode& n) { n.Kill(complete); });
}

int TweenManager::KillAll(bool complete) {
  return ForEach([](TweenNode&) { return true; }, [&](TweenNode& n) { n.Kill(complete); });
}

// Tweens already complete are left out, so a second call neither finishes them again nor counts
// them.
int TweenManager::Complete(const TweenId& id, bool withCallbacks) {
  return ForEach([&](TweenNode& n) { return n.id == id && !n.complete; },
                 [&](TweenNode& n) { n.Finish(withCallbacks); });
}

int TweenManager::Complete(const Object& target, bool withCallbacks) {
  return ForEach([&](TweenNode& n) { return HasTarget(n, target) && !n.complete; },
                 [&](TweenNode& n) { n.Finish(withCallbacks); });
}

int TweenManager::Pause(const TweenId& id) {
  return ForEach([&](TweenNode& n) { return n.id == id; }, [](TweenNode& n) { n.playing = false; });
}

// Completed tweens are not set playing again, whereas Pause also marks and counts those.
int TweenManager::Play(const TweenId& id) {
  return ForEach([&](TweenNode& n) { return n.id == id && !n.complete; }, [](TweenNode& n) { n.playing = true; });
}

bool TweenManager::IsTweening(const TweenId& id, bool playingOnly) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const std::shared_ptr<TweenNode>& n) {
    return IsTopLevel(*n) && n->id == id && (!playingOnly || (n->playing && !n->complete));
  });
}

bool TweenManager::IsTweening(const Object& target, bool playingOnly) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const std::shared_ptr<TweenNode>& n) {
    return IsTopLevel(*n) && HasTarget(*n, target) && (!playingOnly || (n->playing && !n->complete));
  });
}

// Paused and completed tweens count as well, until they are killed or get a parent.
int TweenManager::activeCount() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                        [](const std::shared_ptr<TweenNode>& n) { return IsTopLevel(*n); }));
}

}  // namespace rw
