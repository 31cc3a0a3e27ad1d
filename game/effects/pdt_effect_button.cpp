/*
 * Start silences the particle effect and resolves its key; Update then replays the effect on a key
 * press by switching the object off and on.
 */
#include "game/effects/pdt_effect_button.h"

#include "engine/assets/field_codec.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/particle_system.h"
#include "game/effects/effect_key.h"

namespace rw {

RW_REGISTER_COMPONENT(PDT_EffectButton);

void PDT_EffectButton::Fields(FieldVisitor& v) { v("button", button); }

void PDT_EffectButton::Start() {
  ps.Reset(GetComponent<ParticleSystem>());
  if (ps) {
    ps->Stop();
    ps->Clear();
  }
  // An unknown name leaves this empty, and Update then does nothing.
  key_ = EffectKey(*this, button);
}

void PDT_EffectButton::Update() {
  // A press while particles are still alive is dropped, not queued.
  if (!ps || !key_ || !Input::Of(world()).GetKeyDown(*key_) || ps->IsAlive(true)) return;
  // Reactivating the object replays its play-on-awake effect.
  gameObject().SetActive(false);
  gameObject().SetActive(true);
}

}  // namespace rw
