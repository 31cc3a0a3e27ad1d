/*
 * Applies a clip's curves to a hierarchy and fires its events. Bind resolves each path and
 * property once into target lists that run parallel to the clip's curves and sprites; Sample then
 * evaluates and writes by index. Advance moves time_, samples the pose and sends the events
 * crossed in that step. In a looping clip time_ keeps growing: Sample wraps it, while FireEvents
 * and normalizedTime use it as it stands. Euler curves on one transform share a WrittenEuler
 * record, so their axes build on the same angles.
 */
#include "engine/anim/clip_player.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/epsilon.hpp>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"

namespace rw {

namespace {

void SetChannel(Color& color, char channel, float value) {
  (channel == 'r' ? color.r : channel == 'g' ? color.g : channel == 'b' ? color.b : color.a) = value;
}

// A value already in place is not written again: most curves of a rig hold still most of the time.
void SetAxis(Transform& t, const glm::vec3& (Transform::*get)() const, void (Transform::*set)(const glm::vec3&), int axis,
             float value) {
  // Reads the whole vector so that the other two axes keep their values.
  glm::vec3 v = (t.*get)();
  if (v[axis] == value) return;
  v[axis] = value;
  (t.*set)(v);
}

Transform* Resolve(GameObject& root, const std::string& path) {
  return path.empty() ? &root.transform() : root.transform().Find(path);
}

}  // namespace

ClipPlayer::CurveTarget ClipPlayer::Target(Transform* t, const std::string& property) {
  CurveTarget target{t};
  // The last letter picks the axis or colour channel: localScale.y gives y, SpriteRenderer.color.a
  // gives a. Apply doesn't use it for m_IsActive.
  target.axis = property.empty() ? 'x' : property.back();
  if (property.starts_with("localPosition")) target.channel = Channel::Position;
  else if (property.starts_with("localEulerAngles")) target.channel = Channel::Euler;
  else if (property.starts_with("localScale")) target.channel = Channel::Scale;
  else if (property == "m_IsActive") target.channel = Channel::Active;
  else if (property.starts_with("SpriteRenderer.color.")) target.channel = Channel::SpriteColor;
  else if (property.starts_with("Graphic.color.")) target.channel = Channel::GraphicColor;
  return target;
}

void ClipPlayer::Apply(Transform& t, const CurveTarget& target, float value) {
  const int axis = target.axis == 'x' ? 0 : target.axis == 'y' ? 1 : 2;
  switch (target.channel) {
    case Channel::Position: SetAxis(t, &Transform::localPosition, &Transform::SetLocalPosition, axis, value); break;
    case Channel::Euler: {
      // Reading angles back from the rotation could give another equal triple (0,180,0 as 180,0,180),
      // so keep what was last written while nobody else turned the transform.
      WrittenEuler& kept = eulers_[target.euler];
      // The write is skipped only while the rotation is exactly the one last written; a turn made
      // elsewhere has to be overwritten.
      if (kept.known && kept.euler[axis] == value && kept.written == t.localRotation()) break;
      glm::vec3 e = kept.known && glm::all(glm::epsilonEqual(kept.written, t.localRotation(), 1e-6f)) ? kept.euler
                                                                                                      : t.localEulerAngles();
      e[axis] = value;
      // HeldTurn keeps the x and y part, so a curve that turns only z recomputes one factor.
      t.SetLocalRotation(HeldTurn(kept, e) * TurnZ(e.z));  // SetLocalEulerAngles(e), bit for bit
      kept.transform = &t;
      kept.known = true;
      kept.euler = e;
      // Read back from the transform, so later comparisons are against what it really holds.
      kept.written = t.localRotation();
      break;
    }
    case Channel::Scale: SetAxis(t, &Transform::localScale, &Transform::SetLocalScale, axis, value); break;
    case Channel::Active: t.gameObject().SetActive(value > 0.5f); break;
    case Channel::SpriteColor:
      if (auto* r = t.gameObject().GetComponent<SpriteRenderer>()) SetChannel(r->color, target.axis, value);
      break;
    case Channel::GraphicColor:
      if (auto* g = t.gameObject().GetComponent<Graphic>()) SetChannel(g->color, target.axis, value);
      break;
    case Channel::None: break;
  }
}

// Compared bit for bit: -0 and 0 make factors that differ in a sign.
const glm::quat& ClipPlayer::HeldTurn(WrittenEuler& kept, const glm::vec3& e) {
  const auto same = [](float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  if (!kept.turnKnown || !same(kept.turnX, e.x) || !same(kept.turnY, e.y)) {
    kept.turnKnown = true;
    kept.turnX = e.x;
    kept.turnY = e.y;
    kept.turnYX = TurnYX(e.x, e.y);
  }
  return kept.turnYX;
}

void ClipPlayer::Bind(GameObject& root, std::shared_ptr<const AnimationClip> clip) {
  clip_ = std::move(clip);
  root_.Reset(&root);
  curveTargets_.clear();
  eulers_.clear();
  spriteTargets_.clear();
  if (!clip_) return;
  for (const PropertyCurve& c : clip_->curves) {
    Transform* t = Resolve(root, c.path);
    if (!t) Log::Warning("Animation {}: {} has no child \"{}\"", clip_->name, root.name, c.path);
    // A missing child still gets an entry, or the indices would no longer match the clip's curves.
    // Sample skips it.
    CurveTarget& target = curveTargets_.emplace_back(Target(t, c.property));
    if (target.channel != Channel::Euler || !t) continue;
    auto kept = std::find_if(eulers_.begin(), eulers_.end(), [&](const WrittenEuler& w) { return w.transform == t; });
    // An index stays valid when eulers_ grows, where a pointer might not. For a transform not yet
    // listed the distance equals the size, which is the slot push_back fills: 2 when two are
    // there.
    target.euler = static_cast<int>(kept - eulers_.begin());
    if (kept == eulers_.end()) eulers_.push_back({t});
  }
  for (const SpriteCurve& c : clip_->sprites) spriteTargets_.emplace_back(Resolve(root, c.path));
  Restart();
}

void ClipPlayer::Restart() {
  time_ = 0;
  // Lets the first Advance include events at time 0 itself.
  fresh_ = true;
}

float ClipPlayer::normalizedTime() const { return clip_ ? time_ / clip_->length : 0; }

bool ClipPlayer::finished() const { return !clip_ || (!clip_->loop && time_ >= clip_->length); }

void ClipPlayer::Advance(float seconds) {
  if (!clip_) return;
  const float from = time_;
  time_ += std::max(seconds, 0.0f);
  if (!clip_->loop) time_ = std::min(time_, clip_->length);
  // Sampling first means event receivers see the new pose.
  Sample();
  const bool includeFrom = fresh_;
  // Cleared before the events go out, so a restart made by a receiver keeps its own fresh_.
  fresh_ = false;
  FireEvents(from, time_, includeFrom);
}

void ClipPlayer::Sample() {
  if (!clip_) return;
  float t = time_;
  // 5 seconds into a 2 second loop samples at 1; exactly 4 samples at 0.
  if (clip_->loop) t = std::fmod(time_, clip_->length);
  for (size_t i = 0; i < clip_->curves.size(); ++i)
    if (Transform* target = curveTargets_[i].transform.Get()) Apply(*target, curveTargets_[i], clip_->curves[i].Evaluate(t));
  for (size_t i = 0; i < clip_->sprites.size(); ++i) {
    Transform* target = spriteTargets_[i].Get();
    auto* renderer = target ? target->gameObject().GetComponent<SpriteRenderer>() : nullptr;
    if (!renderer) continue;
    const auto& keys = clip_->sprites[i].keys;
    if (keys.empty()) continue;
    const SpriteKey* chosen = &keys.front();
    for (const SpriteKey& k : keys)
      if (k.time <= t) chosen = &k;
    renderer->sprite = chosen->sprite;
  }
}

void ClipPlayer::FireEvents(float from, float to, bool includeFrom) {
  GameObject* root = root_.Get();
  if (!root || clip_->events.empty()) return;
  const float length = clip_->length;
  // Walk the passes the playhead crossed (a looping clip may wrap within one step).
  const int firstPass = clip_->loop ? static_cast<int>(std::floor(from / length)) : 0;
  const int lastPass = clip_->loop ? static_cast<int>(std::floor(to / length)) : 0;
  for (int pass = firstPass; pass <= lastPass; ++pass) {
    const float base = pass * length;
    for (const AnimationEvent& e : clip_->events) {
      const float at = base + e.time;
      // The step covers times after from, up to and including to, so an event on a boundary fires
      // once. With length 1 and a step from 0.9 to 2.1, an event at 0.5 fires at 1.5 only, and one
      // at 0 fires at 1 and 2.
      const bool after = includeFrom && pass == firstPass ? at >= from : at > from;
      if (!after || at > to) continue;
      // A receiver may have destroyed the root, so it is looked up again before each send.
      if (root_.Get() == nullptr) return;
      if (!root->SendMessage(e.function))
        Log::Warning("Animation {}: event {} has no receiver on {}", clip_->name, e.function, root->name);
    }
  }
}

}  // namespace rw
