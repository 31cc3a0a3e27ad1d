#pragma once
#include <concepts>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/color.h"

namespace rw {

// What a tweener animates. Setup reads the start value when the tween first plays; Apply writes
// the value for a progress that is 0 at the start and 1 at the end (more than 1 on incremental
// loops, outside 0..1 for overshooting eases).
class TweenPlugin {
 public:
  virtual ~TweenPlugin() = default;
  virtual void Setup(bool relative) = 0;
  virtual void Apply(float progress) = 0;
};

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, glm::vec2> || std::same_as<T, glm::vec3> ||
                     std::same_as<T, glm::vec4> || std::same_as<T, Color>;

namespace tween_math {
template <class T>
T Add(const T& a, const T& b) { return a + b; }
template <class T>
T Sub(const T& a, const T& b) { return a - b; }
template <class T>
T Scale(const T& v, float k) { return v * k; }
inline Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Color Sub(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline Color Scale(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a * k}; }
}  // namespace tween_math

// A value read through a getter and written through a setter; relative ends are offsets from
// the start.
template <TweenValue T>
class ValuePlugin final : public TweenPlugin {
 public:
  ValuePlugin(std::function<T()> getter, std::function<void(const T&)> setter, const T& end)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

  void Setup(bool relative) override {
    start_ = getter_();
    change_ = relative ? end_ : tween_math::Sub(end_, start_);
  }
  void Apply(float progress) override { setter_(tween_math::Add(start_, tween_math::Scale(change_, progress))); }

 private:
  std::function<T()> getter_;
  std::function<void(const T&)> setter_;
  T end_;
  T start_{};
  T change_{};
};

}  // namespace rw
