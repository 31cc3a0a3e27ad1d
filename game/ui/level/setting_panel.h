#pragma once
#include "engine/core/component.h"

namespace rw {

class Button;
class Toggle;

// The settings panel: the sound switch, kept under "sound_key".
class SettingPanel : public Behaviour {
 public:
  Ref<Toggle> soundToggle;
  Ref<Button> closeBtn;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;

  // The stored sound switch ("sound_key"), and setting it: master volume and store together.
  static bool SoundOn();
  static void SetSound(bool on);
  // Shows the stored switch without raising its change.
  void ShowSound();
};

}  // namespace rw
