/*
 * Keeps the particle system's emission in step with a toggle. A key press seen in Update never
 * touches the particles itself: it flips the toggle, and offOnButton, subscribed to the toggle's
 * change event in Start, copies the new state across.
 */
#include "game/effects/pdt_effect_button_loop.h"

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/ui/toggle.h"
#include "game/effects/effect_key.h"

namespace rw {

RW_REGISTER_COMPONENT(PDT_EffectButtonLoop);

void PDT_EffectButtonLoop::Fields(FieldVisitor& v) {
  v("button", button);
  v("myToggle", myToggle);
  v("ps", ps);
}

void PDT_EffectButtonLoop::Methods(MethodTable& m) { m("offOnButton", [this] { offOnButton(); }); }

void PDT_EffectButtonLoop::Start() {
  if (!ps) ps.Reset(GetComponent<ParticleSystem>());
  // Emission starts off whatever the toggle shows; the toggle is first consulted when offOnButton
  // runs.
  if (ps) ps->SetEmissionEnabled(false);
  if (!button.empty()) key_ = EffectKey(*this, button);
  Ref<PDT_EffectButtonLoop> self(this);
  if (myToggle) myToggle->onValueChanged.Subscribe([self](bool) { if (self) self->offOnButton(); });
}

void PDT_EffectButtonLoop::Update() {
  if (key_ && myToggle && Input::Of(world()).GetKeyDown(*key_)) myToggle->SetIsOn(!myToggle->isOn());
}

void PDT_EffectButtonLoop::offOnButton() {
  if (ps && myToggle) ps->SetEmissionEnabled(myToggle->isOn());
}

}  // namespace rw
