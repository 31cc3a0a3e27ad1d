/*
 * Runs a world's animation phase: construction installs it, destruction clears the slot, and Tick
 * drops dead references before it runs the animators and then the animations.
 */
#include "engine/anim/internal/animator_system.h"

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace rw {

AnimatorSystem::AnimatorSystem(World& world) : world_(world) { world_.SetAnimationPhase(this); }

AnimatorSystem::~AnimatorSystem() { world_.SetAnimationPhase(nullptr); }

void AnimatorSystem::Add(Animator& animator) { animators_.emplace_back(animator); }

void AnimatorSystem::Add(Animation& animation) { animations_.emplace_back(animation); }

void AnimatorSystem::Tick(const Time& time) {
  std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
  std::erase_if(animations_, [](const Ref<Animation>& a) { return !a; });
  // Callbacks may wake new animators; they start next frame.
  const size_t count = animators_.size();
  for (size_t i = 0; i < count; ++i) {
    // Looked up by index because a callback that adds an animator may reallocate the vector, and
    // checked again because an earlier callback may have destroyed this one.
    Animator* a = animators_[i].Get();
    if (!a || a->IsDestroying() || !a->isActiveAndEnabled()) continue;
    a->Tick(a->updateMode == AnimatorUpdateMode::UnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
  }
  // Counted after the animators have run, so an Animation added by one of them is still ticked
  // this frame.
  const size_t clips = animations_.size();
  for (size_t i = 0; i < clips; ++i)
    if (Animation* a = animations_[i].Get(); a && !a->IsDestroying() && a->isActiveAndEnabled()) a->Tick(time.deltaTime);
}

}  // namespace rw
