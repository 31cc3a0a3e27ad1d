/*
 * Forwards enter and exit of an animator state to the hero found on the parent of the animator's
 * object; without such a hero nothing happens.
 */
#include "game/gameplay/hero/jump_callback.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "game/gameplay/hero/target_controller.h"

namespace rw {

RW_REGISTER_STATE_BEHAVIOUR(JumpCallback);

void JumpCallback::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
  if (auto* hero = TargetController::OfAnimator(animator)) hero->OnJumpEnter();
}

void JumpCallback::OnStateExit(Animator& animator, const AnimatorStateInfo&) {
  if (auto* hero = TargetController::OfAnimator(animator)) hero->OnJumpExit();
}

}  // namespace rw
