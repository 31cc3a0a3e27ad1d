/*
 * Answers requests for advertisements with AdPanel objects and passes their end on as a status. A
 * video and an interstitial share showing_, so one panel is open at a time; it is set once a panel
 * exists and cleared when that panel closes. The close handlers hold this backend by pointer, so
 * it must outlive an open panel. The native placeholder is separate and is only shown or hidden.
 */
#include "game/services/desktop_ad_backend.h"

#include <utility>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/core/app_const.h"
#include "game/core/level_manager.h"
#include "game/localization/language_manager.h"
#include "game/services/ad_panel.h"
#include "game/services/native_ad.h"
#include "game/services/tamzor_ad_manager.h"

namespace rw {

GameObject* DesktopAdBackend::OpenPanel(const char* titleKey, float seconds) {
  try {
    GameObject& panel = Assets::Of(world_).Instantiate("templates/ui/AdPanel");
    // The panel has to survive a level change, or it would vanish without reporting and showing_
    // would stay true.
    world_.DontDestroyOnLoad(panel);
    auto* ad = panel.GetComponent<AdPanel>();
    ad->seconds = seconds;
    if (ad->title)
      ad->title->SetText(LanguageManager::_instance(world_).GetLangeageByKey(titleKey).value_or(titleKey));
    return &panel;
  } catch (const std::exception& e) {
    // A missing template or any other standard exception ends as null, which the callers report as
    // a status instead of failing.
    Log::Error("advertisement panel: {}", e.what());
    return nullptr;
  }
}

void DesktopAdBackend::ShowVideo(VideoCallback callback, const TamzorVideoPlace& place) {
  GameObject* panel = showing_ ? nullptr : OpenPanel("txtWatchVideo", kVideoSeconds);
  if (!panel) {
    if (callback) callback(TamzorVideoStatus::NOREADY);
    return;
  }
  showing_ = true;
  Log::Debug("rewarded video: {}", place.ShowPlace);
  panel->GetComponent<AdPanel>()->onClosed = [this, callback](bool watched) {
    // Cleared before the callback, so that the callback can already ask for the next
    // advertisement.
    showing_ = false;
    if (callback) callback(watched ? TamzorVideoStatus::SUCCESS : TamzorVideoStatus::CANCEL);
  };
}

void DesktopAdBackend::ShowInterstitial(InterstitialCallback callback, const std::string& interId) {
  auto& ads = TamzorAdManager::Instance();
  // Taken and reset on each request, even one refused for another reason, so a video holds back
  // only the next interstitial.
  const bool afterVideo = std::exchange(ads.JustShowVideo, false);
  const int level = LevelManager::Instance().LastLevel();
  // The order matters: the counter goes up only when the earlier tests let the request through.
  // With an interval of 3, the first two such requests return here and the third opens a panel.
  // Requests that return here never reach the callback.
  if (afterVideo || showing_ || level < AppConst::ADS_INTER_START_LEVEL ||
      ++interstitialRequests_ % AppConst::ADS_INTER_INTERVAL != 0)
    return;
  GameObject* panel = OpenPanel("txtAdsLoading", kInterstitialSeconds);
  if (!panel) {
    if (callback) callback(TamzorIntersitialStatus::FAIL);
    return;
  }
  showing_ = true;
  Log::Debug("interstitial: {}", interId);
  // A panel that opens gives two calls, SHOW now and CLOSE later; one that cannot open gives FAIL
  // alone.
  if (callback) callback(TamzorIntersitialStatus::SHOW);
  panel->GetComponent<AdPanel>()->onClosed = [this, callback](bool) {
    showing_ = false;
    if (callback) callback(TamzorIntersitialStatus::CLOSE);
  };
}

void DesktopAdBackend::ShowNative() {
  if (NativeAd* ad = NativeAd::Instance.Get()) ad->SetShown(true);
}

void DesktopAdBackend::HideNative(bool) {
  if (NativeAd* ad = NativeAd::Instance.Get()) ad->SetShown(false);
}

}  // namespace rw
