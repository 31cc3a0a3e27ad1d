#pragma once
#include "game/core/mono_singleton.h"

namespace rw {

class Button;
class VideoBtn;

// The main HUD: play, skin and collection buttons, the title and tips, and the skip video.
class UIMain : public MonoSingleton<UIMain> {
 public:
  Ref<Button> collectBtn, skinBtn, playBtn;
  Ref<VideoBtn> skipBtn;
  Ref<GameObject> titleImageObj, tipsDisplayObj;

  void Fields(FieldVisitor& v) override;
  void Awake() override;

  void EnableUI();
  void DisableUI();
  void EnableBtn();
  void DisableBtn();
  void EnableSkipBtn();
  void DisableSkipBtn();
  void OnPlay();
  void OnOpenSkinPanel();
  void OnOpenCollectPanel();

 private:
  void SetUIShown(bool shown);
};

}  // namespace rw
