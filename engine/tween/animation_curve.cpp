/*
 * Keeps keyframes in time order and evaluates the cubic between two neighbours. The constructor,
 * AddKey, MoveKey and Fields each leave the keys sorted, because Evaluate and AddKey find their
 * place by binary search. The codec accepts a key as an array or an object and writes the
 * four-number array.
 */
#include "engine/tween/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/codecs.h"

namespace rw {

template <>
struct Codec<Keyframe> {
  static const FieldCodec& Get() {
    static const FieldCodec codec{&Read, &Write};
    return codec;
  }
  static void Read(const FieldCodec&, const Json& j, void* p, ReadContext& ctx) {
    ReadValue(j, *static_cast<Keyframe*>(p), ctx);
  }
  static Json Write(const FieldCodec&, const void* p, WriteContext& ctx) {
    return WriteValue(*static_cast<const Keyframe*>(p), ctx);
  }

  static void ReadValue(const Json& j, Keyframe& k, ReadContext& ctx) {
    // Resets all four fields, so a two-number key gets zero tangents and not whatever the key held
    // before.
    k = Keyframe{};
    if (j.is_array()) {
      if (j.size() != 2 && j.size() != 4)
        ctx.Fail("expected a key [time, value] or [time, value, inTangent, outTangent], got " + JsonExcerpt(j));
      float* out[] = {&k.time, &k.value, &k.inTangent, &k.outTangent};
      for (size_t i = 0; i < j.size(); ++i) *out[i] = static_cast<float>(ReadAuthoredNumber(j[i], ctx));
      return;
    }
    if (!j.is_object()) ctx.Fail("expected a key as an array or an object, got " + JsonTypeName(j));
    ReadFields(j, [&k](FieldVisitor& v) { VisitKey(v, k); }, ctx);
  }

  static Json WriteValue(const Keyframe& k, WriteContext&) {
    return Json::array({k.time, k.value, k.inTangent, k.outTangent});
  }

  static void VisitKey(FieldVisitor& v, Keyframe& k) {
    v("time", k.time);
    v("value", k.value);
    v("inTangent", k.inTangent);
    v("outTangent", k.outTangent);
  }
};

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { Sort(); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  const float dt = timeEnd - timeStart;
  // From (0, 10) to (2, 20) the slope is 5. The outer tangents can stay 0, since Evaluate does not
  // read them.
  const float slope = dt != 0 ? (valueEnd - valueStart) / dt : 0;
  return AnimationCurve({{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  // Flat tangents give 3s² - 2s³ of the way between the values: a quarter of the time covers
  // 0.15625 of the change.
  return AnimationCurve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The time is now strictly inside the span, so a later key exists and so does the one before it.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  const float dt = b.time - a.time;
  // An infinite tangent would turn the sum below into infinity or NaN, so the segment becomes a
  // step.
  if (dt <= 0 || std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  const float s = (time - a.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // The Hermite basis works on s in 0..1, while tangents are per unit of time; multiplying by dt
  // converts them.
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * dt * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
         (s3 - s2) * dt * b.inTangent;
}

int AnimationCurve::AddKey(Keyframe key) {
  auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  // If several keys share this time, the first of them is replaced.
  if (at != keys_.end() && at->time == key.time) {
    *at = key;
  } else {
    at = keys_.insert(at, key);
  }
  return static_cast<int>(at - keys_.begin());
}

void AnimationCurve::MoveKey(int index, Keyframe key) {
  // at() throws on a bad index before anything changes. After sorting, the key may sit at another
  // index.
  keys_.at(index) = key;
  Sort();
}

void AnimationCurve::RemoveKey(int index) {
  keys_.at(index);  // range check
  keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
  const int n = length();
  Keyframe& key = keys_.at(index);
  auto slope = [this](int a, int b) {
    const float dt = keys_[b].time - keys_[a].time;
    return dt != 0 ? (keys_[b].value - keys_[a].value) / dt : 0.0f;
  };
  float tangent = 0;
  if (n < 2) {
    tangent = 0;
  } else if (index == 0) {
    tangent = slope(0, 1);
  } else if (index == n - 1) {
    tangent = slope(n - 2, n - 1);
  } else {
    const float w = std::clamp(weight, -1.0f, 1.0f);
    // With weight 0.5 and slopes 2 and 4 this gives 0.25 * 2 + 0.75 * 4 = 3.5.
    tangent = (1 - w) / 2 * slope(index - 1, index) + (1 + w) / 2 * slope(index, index + 1);
  }
  key.inTangent = tangent;
  key.outTangent = tangent;
}

void AnimationCurve::Sort() {
  // Stable, so two keys at one time keep their given order and form a jump: Evaluate arrives at
  // the first and leaves from the second.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void AnimationCurve::Fields(FieldVisitor& v) {
  v("keys", keys_);
  // A reading visitor may have filled the keys in any order.
  Sort();
}

}  // namespace rw
