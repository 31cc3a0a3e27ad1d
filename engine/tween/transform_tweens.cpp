/*
 * Turns calls such as DOMove or DOPath into tweens that read and write a Transform through small
 * getter and setter closures. Plain vectors and single axes go to the manager's To; rotations,
 * blendable moves and paths need their own stepping, so they hand a TweenPlugin to Create. A
 * plugin's Setup captures the starting state and Apply then writes the value for a given progress,
 * so Setup has to run first. The transform is also the tween's target, which ties the tween to the
 * life of the object its closures point at.
 */
#include "engine/tween/transform_tweens.h"

#include <cmath>
#include <optional>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"

namespace rw {
namespace {

using Vec3Get = std::function<glm::vec3()>;
using Vec3Set = std::function<void(const glm::vec3&)>;

TweenManager& Manager(Transform& t) { return t.world().system<TweenManager>(); }

Tween Vec3Tween(Transform& t, Vec3Get get, Vec3Set set, const glm::vec3& end, float duration) {
  return Manager(t).To<glm::vec3>(t, std::move(get), std::move(set), end, duration);
}

Tween FloatTween(Transform& t, std::function<float()> get, std::function<void(const float&)> set, float end,
                 float duration) {
  return Manager(t).To<float>(t, std::move(get), std::move(set), end, duration);
}

// One axis of a vector property; the other axes are read afresh on every step.
Tween AxisTween(Transform& t, Vec3Get get, Vec3Set set, int axis, float end, float duration) {
  // The getter is copied into both closures, since the setter needs it as well to fetch the other
  // two axes.
  return FloatTween(
      t, [get, axis] { return get()[axis]; },
      [get, set, axis](const float& v) {
        // The whole vector is written back, so the fresh read is what lets an X tween and a Y
        // tween run on one transform without undoing each other's axis.
        glm::vec3 p = get();
        p[axis] = v;
        set(p);
      },
      end, duration);
}

// These closures hold a raw pointer and keep nothing alive, so a tween built from them needs the
// transform as its target in order to stop when it is destroyed.
Vec3Get Position(Transform* t) { return [t] { return t->position(); }; }
Vec3Set SetPosition(Transform* t) { return [t](const glm::vec3& p) { t->SetPosition(p); }; }
Vec3Get LocalPosition(Transform* t) { return [t] { return t->localPosition(); }; }
Vec3Set SetLocalPosition(Transform* t) { return [t](const glm::vec3& p) { t->SetLocalPosition(p); }; }
Vec3Get LocalScale(Transform* t) { return [t] { return t->localScale(); }; }
Vec3Set SetLocalScale(Transform* t) { return [t](const glm::vec3& s) { t->SetLocalScale(s); }; }

// Maps an angle difference into (-180, 180]. std::fmod keeps the sign of its input, hence the
// correction on both sides: going from 350 to 10 gives -340, which becomes 20, while 190 becomes
// -170. A half turn either way comes out as 180.
float ShortestTurn(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// Interpolates Euler angles directly rather than reading them back from the quaternion each
// step, which would fold them into one turn.
class EulerPlugin final : public TweenPlugin {
 public:
  EulerPlugin(Vec3Get get, Vec3Set set, const glm::vec3& end, RotateMode mode)
      : get_(std::move(get)), set_(std::move(set)), end_(end), mode_(mode) {}
  void Setup(bool relative) override {
    start_ = get_();
    // Returns before the mode is looked at, so a relative turn of 720 stays two full turns even in
    // Fast mode.
    if (relative) {
      change_ = end_;
      return;
    }
    change_ = end_ - start_;
    if (mode_ == RotateMode::Fast)
      for (int i = 0; i < 3; ++i) change_[i] = ShortestTurn(change_[i]);
  }
  // Computed from the stored start rather than the current angles, so rotation applied by other
  // code in between is overwritten. From 0 to 720 in FastBeyond360, progress 0.75 writes 540.
  void Apply(float progress) override { set_(start_ + change_ * progress); }

 private:
  Vec3Get get_;
  Vec3Set set_;
  glm::vec3 end_, start_{0}, change_{0};
  RotateMode mode_;
};

// Adds only what changed since its last step, so it composes with other movers.
class BlendablePlugin final : public TweenPlugin {
 public:
  BlendablePlugin(Vec3Get get, Vec3Set set, const glm::vec3& by)
      : get_(std::move(get)), set_(std::move(set)), by_(by) {}
  // The relative flag is ignored because `by_` is an offset in either case. Clearing `applied_`
  // makes the next Apply count from wherever the transform is by then.
  void Setup(bool) override { applied_ = glm::vec3(0); }
  void Apply(float progress) override {
    // With `by_` 10 on one axis, progress 0.25 adds 2.5 and progress 0.5 then adds another 2.5,
    // keeping whatever other code moved in the meantime. When progress falls, the difference is
    // negative and takes back this tween's own share.
    const glm::vec3 offset = by_ * progress;
    set_(get_() + offset - applied_);
    applied_ = offset;
  }

 private:
  Vec3Get get_;
  Vec3Set set_;
  glm::vec3 by_, applied_{0};
};

// Follows a path whose first point is the position found at Setup, which is why the path cannot be
// built in the constructor and is held as an optional until then.
class PathPlugin final : public TweenPlugin {
 public:
  PathPlugin(Vec3Get get, Vec3Set set, std::vector<glm::vec3> waypoints, PathType type, int resolution)
      : get_(std::move(get)), set_(std::move(set)), waypoints_(std::move(waypoints)), type_(type),
        resolution_(resolution) {}
  void Setup(bool relative) override {
    const glm::vec3 start = get_();
    std::vector<glm::vec3> points{start};
    // Relative waypoints are offsets from the start, not from one another: from 5, offsets 1 and 2
    // give 6 and 7. `waypoints_` is left intact, so another Setup can build the path again from a
    // new start.
    for (const glm::vec3& w : waypoints_) points.push_back(relative ? start + w : w);
    path_.emplace(std::move(points), type_, resolution_);
  }
  void Apply(float progress) override { set_(path_->PointAt(progress)); }

 private:
  Vec3Get get_;
  Vec3Set set_;
  std::vector<glm::vec3> waypoints_;
  PathType type_;
  int resolution_;
  std::optional<CatmullRomPath> path_;
};

}  // namespace

Tween DOMove(Transform& t, const glm::vec3& end, float duration) {
  return Vec3Tween(t, Position(&t), SetPosition(&t), end, duration);
}
Tween DOMoveX(Transform& t, float end, float duration) {
  return AxisTween(t, Position(&t), SetPosition(&t), 0, end, duration);
}
Tween DOMoveY(Transform& t, float end, float duration) {
  return AxisTween(t, Position(&t), SetPosition(&t), 1, end, duration);
}
Tween DOMoveZ(Transform& t, float end, float duration) {
  return AxisTween(t, Position(&t), SetPosition(&t), 2, end, duration);
}
Tween DOLocalMove(Transform& t, const glm::vec3& end, float duration) {
  return Vec3Tween(t, LocalPosition(&t), SetLocalPosition(&t), end, duration);
}
Tween DOLocalMoveX(Transform& t, float end, float duration) {
  return AxisTween(t, LocalPosition(&t), SetLocalPosition(&t), 0, end, duration);
}
Tween DOLocalMoveY(Transform& t, float end, float duration) {
  return AxisTween(t, LocalPosition(&t), SetLocalPosition(&t), 1, end, duration);
}
Tween DOLocalMoveZ(Transform& t, float end, float duration) {
  return AxisTween(t, LocalPosition(&t), SetLocalPosition(&t), 2, end, duration);
}

// Goes through EulerPlugin instead of Vec3Tween because the angles must be read just once, at
// Setup, and the change depends on the mode.
Tween DORotate(Transform& t, const glm::vec3& end, float duration, RotateMode mode) {
  auto plugin = std::make_unique<EulerPlugin>([p = &t] { return p->eulerAngles(); },
                                              [p = &t](const glm::vec3& e) { p->SetEulerAngles(e); }, end, mode);
  return Manager(t).Create(std::move(plugin), duration, &t);
}
Tween DOLocalRotate(Transform& t, const glm::vec3& end, float duration, RotateMode mode) {
  auto plugin = std::make_unique<EulerPlugin>([p = &t] { return p->localEulerAngles(); },
                                              [p = &t](const glm::vec3& e) { p->SetLocalEulerAngles(e); }, end, mode);
  return Manager(t).Create(std::move(plugin), duration, &t);
}

Tween DOScale(Transform& t, const glm::vec3& end, float duration) {
  return Vec3Tween(t, LocalScale(&t), SetLocalScale(&t), end, duration);
}
// glm::vec3(end) fills all three axes, so 2 scales to (2, 2, 2) and an uneven scale ends up
// uniform.
Tween DOScale(Transform& t, float end, float duration) { return DOScale(t, glm::vec3(end), duration); }
Tween DOScaleX(Transform& t, float end, float duration) {
  return AxisTween(t, LocalScale(&t), SetLocalScale(&t), 0, end, duration);
}
Tween DOScaleY(Transform& t, float end, float duration) {
  return AxisTween(t, LocalScale(&t), SetLocalScale(&t), 1, end, duration);
}

// `by` is handed over as an offset, so no end position is fixed here and overlapping calls add up.
Tween DOBlendableMoveBy(Transform& t, const glm::vec3& by, float duration) {
  return Manager(t).Create(std::make_unique<BlendablePlugin>(Position(&t), SetPosition(&t), by), duration, &t);
}
Tween DOBlendableLocalMoveBy(Transform& t, const glm::vec3& by, float duration) {
  return Manager(t).Create(std::make_unique<BlendablePlugin>(LocalPosition(&t), SetLocalPosition(&t), by), duration,
                           &t);
}

Tween DOPath(Transform& t, std::vector<glm::vec3> waypoints, float duration, PathType type, int resolution) {
  auto plugin = std::make_unique<PathPlugin>(Position(&t), SetPosition(&t), std::move(waypoints), type, resolution);
  return Manager(t).Create(std::move(plugin), duration, &t);
}
// Same plugin as DOPath, but start and waypoints are in local space, so the path moves along with
// the parent.
Tween DOLocalPath(Transform& t, std::vector<glm::vec3> waypoints, float duration, PathType type, int resolution) {
  auto plugin =
      std::make_unique<PathPlugin>(LocalPosition(&t), SetLocalPosition(&t), std::move(waypoints), type, resolution);
  return Manager(t).Create(std::move(plugin), duration, &t);
}

}  // namespace rw
