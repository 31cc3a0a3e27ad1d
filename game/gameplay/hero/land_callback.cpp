/*
 * Forwards enter and exit of an animator state to the hero on the parent of the animator's object,
 * which slows and later restores its running there.
 */
#include "game/gameplay/hero/land_callback.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "game/gameplay/hero/target_controller.h"

namespace rw {

RW_REGISTER_STATE_BEHAVIOUR(LandCallback);

void LandCallback::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
  if (auto* hero = TargetController::OfAnimator(animator)) hero->OnLandEnter();
}

void LandCallback::OnStateExit(Animator& animator, const AnimatorStateInfo&) {
  if (auto* hero = TargetController::OfAnimator(animator)) hero->OnLandExit();
}

}  // namespace rw
