#include "game/gameplay/hero/land_callback.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "game/gameplay/hero/target_controller.h"

namespace rw {

RW_REGISTER_STATE_BEHAVIOUR(LandCallback);

namespace {
TargetController* HeroOf(Animator& animator) {
  Transform* parent = animator.transform().parent();
  return parent ? parent->gameObject().GetComponent<TargetController>() : nullptr;
}
}  // namespace

void LandCallback::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
  if (auto* hero = HeroOf(animator)) hero->OnLandEnter();
}

void LandCallback::OnStateExit(Animator& animator, const AnimatorStateInfo&) {
  if (auto* hero = HeroOf(animator)) hero->OnLandExit();
}

}  // namespace rw
