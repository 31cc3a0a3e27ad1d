#include "game/ui/level/setting_panel.h"

#include "engine/assets/codecs.h"
#include "engine/core/world.h"
#include "engine/audio/audio_listener.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "game/save/save_config.h"

namespace rw {

RW_REGISTER_COMPONENT(SettingPanel);

void SettingPanel::Fields(FieldVisitor& v) {
  v("soundToggle", soundToggle);
  v("closeBtn", closeBtn);
}

void SettingPanel::Awake() {
  if (soundToggle) soundToggle->onValueChanged.Subscribe([](bool on) { SetSound(on); });
  if (closeBtn) closeBtn->onClick.Subscribe([self = Ref<SettingPanel>(this)] {
    if (self) self->gameObject().SetActive(false);
  });
}

void SettingPanel::OnEnable() { ShowSound(); }

bool SettingPanel::SoundOn() { return PlayerPrefs::GetString(SaveConfig::SOUND_KEY, "1") == "1"; }

void SettingPanel::SetSound(bool on) {
  AudioListener::SetVolume(on ? 1.f : 0.f);
  PlayerPrefs::SetString(SaveConfig::SOUND_KEY, on ? "1" : "0");
}

void SettingPanel::ShowSound() {
  if (soundToggle) soundToggle->SetIsOnWithoutNotify(SoundOn());
}

}  // namespace rw
