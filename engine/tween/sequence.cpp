/*
 * Builds a sequence's timeline by placing tweens, gaps and callbacks on the shared node before it
 * plays. Building vets the sequence and Joinable the child; Insert and InsertCallback then add the
 * item and stretch `duration` to cover it. Append, Join and Prepend work out a time and hand over
 * to Insert, so `duration` and `lastInsertAt` decide where the next call lands.
 */
#include "engine/tween/sequence.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/tween/internal/tween_node.h"

namespace rw {
namespace {

// Climbs the parent links from `ancestor`, itself included. If B is already inside A, adding A to
// B is refused because the climb from B reaches A; A has no parent of its own, so the parent test
// in Joinable would let it through.
bool Contains(const TweenNode& ancestor, const TweenNode& node) {
  for (const TweenNode* p = &ancestor; p; p = p->parent)
    if (p == &node) return true;
  return false;
}

// The child's node if it may join `sequence`, else null after logging why.
std::shared_ptr<TweenNode> Joinable(const TweenNode& sequence, const std::weak_ptr<TweenNode>& weak,
                                    const char* action) {
  auto child = weak.lock();
  const char* problem = nullptr;
  if (!child || child->killed)
    problem = "the tween is not active";
  else if (child->parent)
    problem = "the tween is already inside a sequence";
  else if (Contains(sequence, *child))
    problem = "a sequence cannot contain itself";
  else if (child->setupDone)
    problem = "the tween has already started playing";
  if (!problem) return child;
  Log::Error("Sequence::{}: {}; not added", action, problem);
  return nullptr;
}

}  // namespace

std::shared_ptr<TweenNode> Sequence::Building(const char* action) const {
  auto node = node_.lock();
  if (!node || node->killed) {
    Log::Error("Sequence::{}: the sequence is not active", action);
    return nullptr;
  }
  if (node->setupDone) {
    Log::Error("Sequence::{}: the sequence has already started playing; build it before it plays", action);
    return nullptr;
  }
  return node;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
  auto node = Building("Insert");
  if (!node) return *this;
  auto child = Joinable(*node, tween.node_, "Insert");
  if (!child) return *this;
  if (at < 0) {
    Log::Error("Sequence::Insert: time {} is before the start; using 0", at);
    at = 0;
  }
  // Must come before Span() below, which depends on the loop count: an endless child has no finite
  // end for the timeline to cover.
  if (child->loops < 0) {
    Log::Warning("Sequence::Insert: an endless tween inside a sequence plays once");
    child->loops = 1;
  }
  // The item owns the child while the child points back with a raw pointer, which avoids an
  // ownership cycle. `playing` is set now because Play on the child's handle is ignored once it
  // has a parent.
  child->parent = node.get();
  child->playing = true;
  node->items.push_back({at, child, {}});
  node->lastInsertAt = at;
  // A child with a 0.5 s delay and one 1 s loop spans 1.5 s; placed at 2 on a 3 s timeline it ends
  // at 3.5, the new duration.
  node->duration = std::max(node->duration, static_cast<float>(at + child->Span()));
  return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
  if (auto node = node_.lock()) Insert(node->duration, tween);
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (auto node = node_.lock()) Insert(static_cast<float>(node->lastInsertAt), tween);
  return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
  auto node = Building("Prepend");
  if (!node) return *this;
  auto child = Joinable(*node, tween.node_, "Prepend");
  if (!child) return *this;
  // The child is vetted and its loop count made finite before Shift, so a refused tween leaves no
  // gap and the shift is a finite time.
  if (child->loops < 0) child->loops = 1;
  Shift(child->Span());
  Insert(0, tween);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  auto node = Building("AppendInterval");
  if (!node) return *this;
  // Read before the duration grows: after AppendInterval(1) on a 2 s timeline, Join starts at 2,
  // alongside the gap, and Append starts at 3.
  node->lastInsertAt = node->duration;
  node->duration += std::max(seconds, 0.0f);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  auto node = Building("PrependInterval");
  if (!node) return *this;
  Shift(std::max(seconds, 0.0f));
  node->lastInsertAt = 0;
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  auto node = Building("InsertCallback");
  if (!node) return *this;
  if (!callback) {
    Log::Error("Sequence::InsertCallback: empty callback; not added");
    return *this;
  }
  at = std::max(at, 0.0f);
  node->items.push_back({at, nullptr, std::move(callback)});
  node->lastInsertAt = at;
  node->duration = std::max(node->duration, at);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (auto node = node_.lock()) InsertCallback(node->duration, std::move(callback));
  return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> callback) { return InsertCallback(0, std::move(callback)); }

// Callers must have passed Building, as the node is not checked here, and must set `lastInsertAt`
// afterwards, since it is not moved with the items.
void Sequence::Shift(double seconds) {
  auto node = node_.lock();
  for (auto& item : node->items) item.at += seconds;
  node->duration += static_cast<float>(seconds);
}

}  // namespace rw
