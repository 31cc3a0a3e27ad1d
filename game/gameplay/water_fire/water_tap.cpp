/*
 * Runs a tap from button to jet. The button's event calls Pressed, which plays the press animation
 * and schedules StartWater; that shows the water, sets isTrigged and starts the sound. From then
 * on FixedUpdate shoots the jet while waterPipe is set. Nothing here clears isTrigged, so further
 * presses do not stop the water.
 */
#include "game/gameplay/water_fire/water_tap.h"

#include "engine/anim/animation.h"
#include "engine/assets/field_codec.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "game/audio/sound_manager.h"
#include "game/gameplay/water_fire/water_jet.h"
#include "game/gameplay/water_fire/water_tap_button.h"

namespace rw {

RW_REGISTER_COMPONENT(WaterTap);

void WaterTap::Fields(FieldVisitor& v) {
  v("tapButton", tapButton);
  v("waterPipe", waterPipe);
  v("waterEffect", waterEffect);
  v("btnDownAnimation", btnDownAnimation);
  v("waterDirect", waterDirect);
  v("waterForce", waterForce);
}

// Pressed invokes StartWater by this name, so the two strings must stay the same.
void WaterTap::Methods(MethodTable& m) { m("StartWater", [this] { StartWater(); }); }

void WaterTap::Awake() {
  if (waterEffect) waterEffect->SetActive(false);
}

void WaterTap::OnEnable() {
  if (!tapButton) return;
  Ref<WaterTap> self = this;
  pressId_ = tapButton->TapTrigEvent.Subscribe([self] {
    if (WaterTap* tap = self.Get()) tap->Pressed();
  });
}

void WaterTap::OnDisable() {
  if (tapButton) tapButton->TapTrigEvent.Unsubscribe(pressId_);
  pressId_ = 0;
}

void WaterTap::Pressed() {
  if (btnDownAnimation) btnDownAnimation->Play();
  Invoke("StartWater", kStartDelay);
}

void WaterTap::StartWater() {
  if (waterEffect) waterEffect->SetActive(true);
  isTrigged = true;
  // A repeated press lands here again; the sound_ check keeps a second jet sound from starting
  // over a live one.
  if (SoundManager* sounds = SoundManager::instance.Get(); sounds && !sound_) sound_ = sounds->PlayJet();
}

// Each physics step rather than each frame, so that the push does not depend on the frame rate.
void WaterTap::FixedUpdate() {
  if (isTrigged && waterPipe) WaterJet::Shoot(world(), waterPipe->transform().position(), waterDirect, waterForce);
}

void WaterTap::OnDestroy() {
  if (SoundManager* sounds = SoundManager::instance.Get()) sounds->StopSound(sound_);
}

}  // namespace rw
