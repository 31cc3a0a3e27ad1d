/*
 * Connects the main HUD's buttons to GameManager and switches its parts on and off in groups.
 * EnableUI and DisableUI cover the start screen, EnableBtn and DisableBtn just the skin and
 * collection buttons, and the skip button is handled apart. Opening the skin or collection panel
 * hides that pair, and CollectPanel calls EnableBtn on closing to bring it back.
 */
#include "game/ui/level/ui_main.h"

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/audio/sound_manager.h"
#include "game/core/game_manager.h"
#include "game/core/show.h"
#include "game/services/tamzor_ad_manager.h"
#include "game/services/tamzor_analytics_manager.h"
#include "game/ui/level/video_btn.h"

namespace rw {

RW_REGISTER_COMPONENT(UIMain);

void UIMain::Fields(FieldVisitor& v) {
  v("collectBtn", collectBtn);
  v("skinBtn", skinBtn);
  v("playBtn", playBtn);
  v("skipBtn", skipBtn);
  v("titleImageObj", titleImageObj);
  v("tipsDisplayObj", tipsDisplayObj);
  v("isDontDestroyOnLoad", isDontDestroyOnLoad);
}

void UIMain::Awake() {
  // This override replaces the base Awake, so it is called by hand to keep the singleton's own
  // set-up.
  MonoSingleton::Awake();
  Ref<UIMain> self(this);
  if (playBtn) playBtn->onClick.Subscribe([self] { if (self) self->OnPlay(); });
  if (skinBtn) skinBtn->onClick.Subscribe([self] { if (self) self->OnOpenSkinPanel(); });
  if (collectBtn) collectBtn->onClick.Subscribe([self] { if (self) self->OnOpenCollectPanel(); });
  // OnSkip is given as a video's reward, so it runs after the video succeeds and not on the click
  // itself.
  if (skipBtn) skipBtn->InitCallback("SkipInside", [] {
    if (auto* gm = GameManager::Instance.Get()) gm->OnSkip();
  });
}

// The skip button is not in this group, so DisableUI leaves it as it was.
void UIMain::SetUIShown(bool shown) {
  Show(skinBtn, shown);
  Show(playBtn, shown);
  Show(collectBtn, shown);
  Show(titleImageObj, shown);
  Show(tipsDisplayObj, shown);
}

void UIMain::EnableUI() { SetUIShown(true); }
void UIMain::DisableUI() { SetUIShown(false); }

void UIMain::EnableBtn() {
  Show(skinBtn, true);
  Show(collectBtn, true);
}

void UIMain::DisableBtn() {
  Show(skinBtn, false);
  Show(collectBtn, false);
}

void UIMain::EnableSkipBtn() {
  // Leaving early when the button is already shown keeps a repeated call from hiding a skin button
  // that has been shown again since.
  if (!TamzorAdManager::Instance().IsReadyVideo() || !skipBtn || skipBtn->gameObject().activeSelf()) return;
  Show(skipBtn, true);
  Show(skinBtn, false);
}

// The skin button hidden by EnableSkipBtn stays hidden here, until EnableBtn or EnableUI shows it.
void UIMain::DisableSkipBtn() { Show(skipBtn, false); }

void UIMain::OnPlay() {
  DisableUI();
  if (auto* gm = GameManager::Instance.Get()) gm->OpenHelpersObj();
  TamzorAnalyticsManager::DesignEvent(TamzorLogType::TamzorSdk, "Basic", "click", "Start", "");
}

void UIMain::OnOpenSkinPanel() {
  if (auto* gm = GameManager::Instance.Get()) gm->OpenSkinPanel();
  DisableBtn();
  if (auto* sound = SoundManager::instance.Get()) sound->PlayerBtnSound();
  TamzorAdManager::Instance().HideNative(false);
}

void UIMain::OnOpenCollectPanel() {
  if (auto* gm = GameManager::Instance.Get()) gm->OpenCollectPanel();
  DisableBtn();
  if (auto* sound = SoundManager::instance.Get()) sound->PlayerBtnSound();
  TamzorAdManager::Instance().HideNative(false);
}

}  // namespace rw
