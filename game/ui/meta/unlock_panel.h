#pragma once
#include <functional>

#include "engine/core/routine.h"
#include "game/core/mono_singleton.h"

namespace rw {

class Button;
class ModelPanel;
class SkinData;
class Text;
class VideoBtn;

// The offer after every fifth level: a random locked skin, shown as a silhouette under a turning
// light, unlocked and worn for a rewarded video; the decline label fades in late and faintly.
class UnlockPanel : public MonoSingleton<UnlockPanel> {
 public:
  Ref<Transform> rotateLight;
  Ref<VideoBtn> getBtn;
  Ref<Button> noThanksBtn;
  Ref<Text> noThanksText;
  Ref<GameObject> LockedBackImg, UnlockedBackImg;
  Ref<Button> tapToContinueBtn;
  Ref<ModelPanel> modelPanel;
  SkinData* data = nullptr;  // the offered skin, a catalogue record
  std::function<void()> closeCallback;

  static constexpr float kLightStep = 0.6f;  // degrees per frame, whatever the frame's length
  static constexpr float kDeclineAlpha = 80.f / 255.f;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

  void Open(std::function<void()> callback);
  void NoThankBtnAnimation();

 private:
  Routine OnReward();
  void Close();
};

}  // namespace rw
