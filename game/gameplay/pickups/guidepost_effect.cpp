/*
 * Awake starts a routine that waits kDelay seconds and then sets the animator's "Start" flag,
 * testing the Ref first because the animator may be gone by then.
 */
#include "game/gameplay/pickups/guidepost_effect.h"

#include "engine/anim/animator.h"
#include "engine/assets/field_codec.h"
#include "engine/core/routine.h"

namespace rw {

RW_REGISTER_COMPONENT(GuidepostEffect);

namespace {
Routine StartAfter(Ref<Animator> anim, float seconds) {
  co_await WaitForSeconds(seconds);
  if (anim) anim->SetBool("Start", true);
}
}  // namespace

void GuidepostEffect::Awake() {
  anim = GetComponent<Animator>();
  StartRoutine(StartAfter(anim, kDelay));
}

}  // namespace rw
