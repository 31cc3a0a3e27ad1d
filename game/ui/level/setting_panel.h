#pragma once
#include "engine/core/component.h"

namespace rw {

class Button;
class Toggle;
class World;

// The settings panel: the sound switch ("sound_key"), slow motion ("slow_motion_key") and tap to
// cut ("tap_to_cut_key"), each kept in the preference store.
class SettingPanel : public Behaviour {
 public:
  Ref<Toggle> soundToggle;
  Ref<Toggle> slowMotionToggle;
  Ref<Toggle> tapToCutToggle;
  Ref<Button> closeBtn;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;

  // The stored sound switch ("sound_key"), and setting it: master volume and store together.
  static bool SoundOn();
  static void SetSound(bool on);
  // Slow motion runs the game at half speed; sounds keep their pitch (they play on real time).
  static constexpr float kSlowMotionScale = 0.5f;
  static bool SlowMotionOn();
  static void SetSlowMotion(World& world, bool on);
  // The stored choice, applied to the world's clock (at start-up).
  static void ApplySlowMotion(World& world);
  // A tap on a rope cuts the link under the finger, for players who cannot swipe precisely.
  static bool TapToCutOn();
  static void SetTapToCut(bool on);
  // Shows the stored switches without raising their change.
  void ShowSound();
};

}  // namespace rw
