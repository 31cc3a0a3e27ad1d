/*
 * Computes eased progress from a small set of in-curves. EaseValue pins both ends and derives most
 * out and in-out curves by mirroring an in-curve; bounce goes the other way, starting from its
 * out-curve. The name lookups use the enum's value as an index, so Ease and kEaseNames must keep
 * the same order.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace rw {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float OutBounce(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

float InBounce(float t) { return 1 - OutBounce(1 - t); }

// Penner's elastic with amplitude 1, so the phase shift is period / 4.
float InElastic(float t, float period) {
  const float u = t - 1;
  // At t = 1 the sine's argument is -pi / 2, so the two minus signs cancel and the result is 1.
  return -std::pow(2.0f, 10 * u) * std::sin((u - period / 4) * 2 * kPi / period);
}

// In-out from an in-curve: first half eases in, second half mirrors it.
template <class F>
float InOut(F in, float t) {
  // For a squared in-curve, t = 0.75 gives 1 - 0.25 / 2 = 0.875. The halves meet at 0.5 because
  // in(1) is 1.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float InPower(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

// The power is still about 0.001 at t = 0, hence the explicit zero.
float InExpo(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1)); }
// Rounding could push the difference just below 0, where sqrt gives NaN.
float InCirc(float t) { return 1 - std::sqrt(std::max(0.0f, 1 - t * t)); }
float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
// Negative while t is below s / (s + 1), about 0.63 for s = 1.70158.
float InBack(float t, float s) { return t * t * ((s + 1) * t - s); }

}  // namespace

float EaseValue(Ease ease, float t) {
  // The exact ends are set here because not every curve hits them: InElastic gives about -0.0005
  // at t = 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  auto out = [t](auto in) { return 1 - in(1 - t); };
  auto power = [](int n) { return [n](float x) { return InPower(x, n); }; };
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return InSine(t);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return out(power(2));
    case Ease::InOutQuad: return InOut(power(2), t);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return out(power(3));
    case Ease::InOutCubic: return InOut(power(3), t);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return out(power(4));
    case Ease::InOutQuart: return InOut(power(4), t);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return out(power(5));
    case Ease::InOutQuint: return InOut(power(5), t);
    case Ease::InExpo: return InExpo(t);
    case Ease::OutExpo: return out(InExpo);
    case Ease::InOutExpo: return InOut(InExpo, t);
    case Ease::InCirc: return InCirc(t);
    case Ease::OutCirc: return out(InCirc);
    case Ease::InOutCirc: return InOut(InCirc, t);
    case Ease::InElastic: return InElastic(t, 0.3f);
    case Ease::OutElastic: return out([](float x) { return InElastic(x, 0.3f); });
    case Ease::InOutElastic: return InOut([](float x) { return InElastic(x, 0.45f); }, t);
    case Ease::InBack: return InBack(t, kBackOvershoot);
    case Ease::OutBack: return out([](float x) { return InBack(x, kBackOvershoot); });
    case Ease::InOutBack: return InOut([](float x) { return InBack(x, kBackOvershoot * 1.525f); }, t);
    case Ease::InBounce: return InBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(InBounce, t);
  }
  // A value outside the enumerators eases linearly.
  return t;
}

std::optional<Ease> EaseFromName(std::string_view name) {
  for (size_t i = 0; i < kEaseNames.size(); ++i)
    if (name == kEaseNames[i]) return static_cast<Ease>(i);
  return std::nullopt;
}

const char* EaseName(Ease ease) {
  const auto i = static_cast<size_t>(ease);
  // The range check keeps a cast, out-of-range value from reading past the table.
  return i < kEaseNames.size() ? kEaseNames[i] : "?";
}

}  // namespace rw
