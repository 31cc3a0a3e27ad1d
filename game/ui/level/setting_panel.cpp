/*
 * Ties four switches to the preference store and to what they affect. A toggle's change goes to a
 * static setter that stores "1" or "0"; sound, slow motion and hazard outlines also take effect at
 * once, while tap to cut is only stored. The getters read the store on each call and the panel
 * keeps no copy, so OnEnable can bring the toggles into line just by asking them.
 */
#include "game/ui/level/setting_panel.h"

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/audio/audio_listener.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "game/effects/hazard_outline.h"
#include "game/save/save_config.h"

namespace rw {

RW_REGISTER_COMPONENT(SettingPanel);

void SettingPanel::Fields(FieldVisitor& v) {
  v("soundToggle", soundToggle);
  v("slowMotionToggle", slowMotionToggle);
  v("tapToCutToggle", tapToCutToggle);
  v("hazardOutlineToggle", hazardOutlineToggle);
  v("closeBtn", closeBtn);
}

void SettingPanel::Awake() {
  if (soundToggle) soundToggle->onValueChanged.Subscribe([](bool on) { SetSound(on); });
  // This setter needs a world, so the handler holds a Ref to the panel and does nothing once the
  // panel is gone. The sound and tap handlers need no object.
  if (slowMotionToggle) slowMotionToggle->onValueChanged.Subscribe([self = Ref<SettingPanel>(this)](bool on) {
    if (self) SetSlowMotion(self->world(), on);
  });
  if (tapToCutToggle) tapToCutToggle->onValueChanged.Subscribe([](bool on) { SetTapToCut(on); });
  if (hazardOutlineToggle) hazardOutlineToggle->onValueChanged.Subscribe([self = Ref<SettingPanel>(this)](bool on) {
    if (self) SetHazardOutlines(self->world(), on);
  });
  if (closeBtn) closeBtn->onClick.Subscribe([self = Ref<SettingPanel>(this)] {
    if (self) self->gameObject().SetActive(false);
  });
}

void SettingPanel::OnEnable() { ShowSound(); }

// Sound counts as on when nothing is stored yet; the other three switches start off.
bool SettingPanel::SoundOn() { return PlayerPrefs::GetString(SaveConfig::SOUND_KEY, "1") == "1"; }

void SettingPanel::SetSound(bool on) {
  AudioListener::SetVolume(on ? 1.f : 0.f);
  PlayerPrefs::SetString(SaveConfig::SOUND_KEY, on ? "1" : "0");
}

bool SettingPanel::SlowMotionOn() { return PlayerPrefs::GetString(SaveConfig::SLOW_MOTION_KEY, "0") == "1"; }

void SettingPanel::SetSlowMotion(World& world, bool on) {
  PlayerPrefs::SetString(SaveConfig::SLOW_MOTION_KEY, on ? "1" : "0");
  // Must follow the store, because ApplySlowMotion reads its value from there; the other way round
  // it would apply the previous choice.
  ApplySlowMotion(world);
}

// The physics step stays as it is: half as many steps a real second, each the same, so a level
// plays out as at full speed.
void SettingPanel::ApplySlowMotion(World& world) { world.time().timeScale = SlowMotionOn() ? kSlowMotionScale : 1.f; }

bool SettingPanel::TapToCutOn() { return PlayerPrefs::GetString(SaveConfig::TAP_TO_CUT_KEY, "0") == "1"; }

void SettingPanel::SetTapToCut(bool on) { PlayerPrefs::SetString(SaveConfig::TAP_TO_CUT_KEY, on ? "1" : "0"); }

bool SettingPanel::HazardOutlinesOn() { return PlayerPrefs::GetString(SaveConfig::HAZARD_OUTLINE_KEY, "0") == "1"; }

void SettingPanel::SetHazardOutlines(World& world, bool on) {
  PlayerPrefs::SetString(SaveConfig::HAZARD_OUTLINE_KEY, on ? "1" : "0");
  ApplyHazardOutlines(world);
}

void SettingPanel::ApplyHazardOutlines(World& world) {
  // Acts on the off state too, so the same call takes the outlines away after the switch is turned
  // off.
  if (HazardOutlinesOn())
    HazardOutline::OutlineAll(world);
  else
    HazardOutline::RemoveAll(world);
}

void SettingPanel::ShowSound() {
  // Setting a toggle with notification would run the handlers from Awake, and merely opening the
  // panel would write and apply the settings again.
  if (soundToggle) soundToggle->SetIsOnWithoutNotify(SoundOn());
  if (slowMotionToggle) slowMotionToggle->SetIsOnWithoutNotify(SlowMotionOn());
  if (tapToCutToggle) tapToCutToggle->SetIsOnWithoutNotify(TapToCutOn());
  if (hazardOutlineToggle) hazardOutlineToggle->SetIsOnWithoutNotify(HazardOutlinesOn());
}

}  // namespace rw
