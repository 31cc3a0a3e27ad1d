#pragma once
#include "engine/anim/state_machine_behaviour.h"

namespace rw {

// On the model's land state: tells the hero controller on the model's parent.
class LandCallback : public StateMachineBehaviour {
 public:
  void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override;
  void OnStateExit(Animator& animator, const AnimatorStateInfo&) override;
};

}  // namespace rw
