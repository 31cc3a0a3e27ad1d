#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/world_phases.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_plugin.h"

namespace rw {

class Object;
class World;

// Owns and steps every tween of a world (frame phase 5), each on game or real time. Made on
// first use: world.system<TweenManager>(). Tweens and sequences start playing on the frame they
// are made unless paused.
class TweenManager final : public WorldSystem, public TickPhase {
 public:
  explicit TweenManager(World& world);
  ~TweenManager() override;

  void Tick(const Time& time) override;

  // Animates a value from what `getter` reads when the tween starts to `end` over `duration`
  // seconds. With a target the tween dies, untouched, once the target is destroyed.
  template <TweenValue T>
  Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(const T&)>> setter,
           const T& end, float duration) {
    return Create(std::make_unique<ValuePlugin<T>>(std::move(getter), std::move(setter), end), duration, nullptr);
  }
  template <TweenValue T>
  Tween To(const Object& target, std::type_identity_t<std::function<T()>> getter,
           std::type_identity_t<std::function<void(const T&)>> setter, const T& end, float duration) {
    return Create(std::make_unique<ValuePlugin<T>>(std::move(getter), std::move(setter), end), duration, &target);
  }
  // Animates only the alpha of a colour property; the other channels stay as they are each step.
  Tween Fade(const Object& target, std::function<Color()> getter, std::function<void(const Color&)> setter,
             float endAlpha, float duration);
  // A tween over any plugin (paths, blendable moves, other helpers' own kinds).
  Tween Create(std::unique_ptr<TweenPlugin> plugin, float duration, const Object* target);
  Sequence CreateSequence();

  // Each returns how many tweens it affected; only top-level tweens and sequences are matched.
  int Kill(const TweenId& id, bool complete = false);
  int Kill(const Object& target, bool complete = false);
  int KillAll(bool complete = false);
  int Complete(const TweenId& id, bool withCallbacks = true);
  int Complete(const Object& target, bool withCallbacks = true);
  int Pause(const TweenId& id);
  int Play(const TweenId& id);
  // True while an active tween has this id or target (and, with playingOnly, is playing).
  bool IsTweening(const TweenId& id, bool playingOnly = false) const;
  bool IsTweening(const Object& target, bool playingOnly = false) const;
  int activeCount() const;

 private:
  std::shared_ptr<TweenNode> Add(std::shared_ptr<TweenNode> node);
  template <class Match, class Action>
  int ForEach(Match match, Action action);

  World& world_;
  std::vector<std::shared_ptr<TweenNode>> tweens_;
};

}  // namespace rw
