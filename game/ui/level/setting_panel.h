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
};

}  // namespace rw
