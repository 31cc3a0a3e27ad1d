#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/world_phases.h"

namespace rw {

class Animator;
class Animation;
class World;

// The frame's animation phase: ticks every active, enabled Animator and Animation in the order
// they woke. Installed by the first one that wakes.
class AnimatorSystem final : public WorldSystem, public TickPhase {
 public:
  explicit AnimatorSystem(World& world);
  ~AnimatorSystem() override;

  void Add(Animator& animator);
  void Add(Animation& animation);
  void Tick(const Time& time) override;

 private:
  World& world_;
  std::vector<Ref<Animator>> animators_;
  std::vector<Ref<Animation>> animations_;
};

}  // namespace rw
