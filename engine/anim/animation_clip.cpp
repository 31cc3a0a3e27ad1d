/*
 * Reads, checks and evaluates keyframed clips. LoadAnimationClip fills an AnimationClip through
 * the nested Fields methods, throws AssetError at the first bad entry it finds, then prepares
 * slopes and sorts events and sprite keys. PropertyCurve::Evaluate relies on that work: its binary
 * search needs keys in time order, and smooth curves read the slopes made by PrepareSlopes when
 * there is one for each key.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <array>

#include "engine/assets/codecs.h"
#include "engine/render/sprite.h"

namespace rw {

RW_ENUM_NAMES(CurveInterpolation, "Linear", "Constant", "Smooth");

void PropertyCurve::Fields(FieldVisitor& v) {
  v("path", path);
  v("property", property);
  v("keys", keys);
  v("interpolation", interpolation);
}

void SpriteKey::Fields(FieldVisitor& v) {
  v("time", time);
  v("sprite", sprite);
}

void SpriteCurve::Fields(FieldVisitor& v) {
  v("path", path);
  v("keys", keys);
}

void AnimationEvent::Fields(FieldVisitor& v) {
  v("time", time);
  v("function", function);
}

void AnimationClip::Fields(FieldVisitor& v) {
  v("length", length);
  v("loop", loop);
  v("curves", curves);
  v("sprites", sprites);
  v("events", events);
}

namespace {

// Hermite slopes: each key's is the mean of its neighbouring segments' slopes (flat at the ends).
float KeySlope(const std::vector<glm::vec2>& keys, size_t k) {
  if (k == 0 || k + 1 >= keys.size()) return 0.0f;
  // Keys may share a time, so the divisor is kept above zero. With keys (0,0), (1,2), (3,2) the
  // middle slope is the mean of 2 and 0, which is 1.
  const float s0 = (keys[k].y - keys[k - 1].y) / std::max(keys[k].x - keys[k - 1].x, 1e-6f);
  const float s1 = (keys[k + 1].y - keys[k].y) / std::max(keys[k + 1].x - keys[k].x, 1e-6f);
  return 0.5f * (s0 + s1);
}

}  // namespace

void PropertyCurve::PrepareSlopes() {
  // Evaluate uses the stored slopes whenever their count matches the keys, so call this again
  // after changing a key in place.
  slopes.clear();
  if (interpolation != CurveInterpolation::Smooth) return;
  for (size_t k = 0; k < keys.size(); ++k) slopes.push_back(KeySlope(keys, k));
}

float PropertyCurve::Evaluate(float t) const {
  if (keys.empty()) return 0;
  if (t <= keys.front().x) return keys.front().y;
  if (t >= keys.back().x) return keys.back().y;
  // Finds the first key later than t, so with equal times the last of them wins: keys (0,0),
  // (1,5), (1,8), (2,8) give 8 at t = 1. The two checks above ensure that there is a key on both
  // sides.
  const auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const glm::vec2& k) { return x < k.x; });
  const size_t i = static_cast<size_t>(next - keys.begin()) - 1;
  const glm::vec2 a = keys[i], b = keys[i + 1];
  const float span = b.x - a.x;
  if (interpolation == CurveInterpolation::Constant || span <= 0) return a.y;
  const float u = (t - a.x) / span;
  if (interpolation == CurveInterpolation::Linear) return a.y + (b.y - a.y) * u;
  auto slope = [&](size_t k) { return slopes.size() == keys.size() ? slopes[k] : KeySlope(keys, k); };
  // Slopes are per second while the basis runs over u from 0 to 1, hence the factor span. From
  // (0,0) to (2,4) with flat ends, t = 0.5 gives u = 0.25 and a value of 0.625, where Linear gives
  // 1.
  const float m0 = slope(i) * span, m1 = slope(i + 1) * span;
  const float u2 = u * u, u3 = u2 * u;
  return (2 * u3 - 3 * u2 + 1) * a.y + (u3 - 2 * u2 + u) * m0 + (-2 * u3 + 3 * u2) * b.y + (u3 - u2) * m1;
}

namespace {

constexpr std::array kProperties = {
    "localPosition.x", "localPosition.y", "localPosition.z", "localEulerAngles.x", "localEulerAngles.y",
    "localEulerAngles.z", "localScale.x", "localScale.y", "localScale.z", "SpriteRenderer.color.r",
    "SpriteRenderer.color.g", "SpriteRenderer.color.b", "SpriteRenderer.color.a", "Graphic.color.r",  "Graphic.color.g",
    "Graphic.color.b",        "Graphic.color.a",        "m_IsActive"};

std::shared_ptr<void> LoadAnimationClip(Assets& assets, const std::string& path) {
  auto clip = std::make_shared<AnimationClip>();
  ReadAssetFields(assets, path, [&](FieldVisitor& v) { clip->Fields(v); });
  clip->name = std::filesystem::path(path).stem().string();
  // ClipPlayer divides by the length.
  if (clip->length <= 0) throw AssetError(path, "/length", "must be positive");
  for (size_t i = 0; i < clip->curves.size(); ++i) {
    const PropertyCurve& c = clip->curves[i];
    const std::string at = "/curves/" + std::to_string(i);
    if (std::find(kProperties.begin(), kProperties.end(), c.property) == kProperties.end()) {
      std::string list;
      for (const char* p : kProperties) list += (list.empty() ? "" : ", ") + std::string(p);
      throw AssetError(path, at + "/property", "unknown property \"" + c.property + "\", expected one of " + list);
    }
    if (c.keys.empty()) throw AssetError(path, at + "/keys", "a curve needs at least one key");
    for (size_t k = 1; k < c.keys.size(); ++k)
      if (c.keys[k].x < c.keys[k - 1].x)
        throw AssetError(path, at + "/keys/" + std::to_string(k), "key times must not decrease");
  }
  for (PropertyCurve& c : clip->curves) c.PrepareSlopes();
  // Events fire in list order within a pass; the stable sort keeps file order for equal times.
  std::stable_sort(clip->events.begin(), clip->events.end(), [](auto& a, auto& b) { return a.time < b.time; });
  for (auto& s : clip->sprites)
    std::stable_sort(s.keys.begin(), s.keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
  return clip;
}

const bool kClipLoader [[maybe_unused]] =
    (Assets::RegisterLoader(typeid(AnimationClip), {".json"}, &LoadAnimationClip), true);

}  // namespace
}  // namespace rw
