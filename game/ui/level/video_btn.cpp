/*
 * Offers a rewarded video behind a button and runs the owner's callback when the service reports
 * success. Readiness is read on enable and after a reward, not continuously, so ShowVideo asks
 * again before it shows anything.
 */
#include "game/ui/level/video_btn.h"

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/services/tamzor_ad_manager.h"
#include "game/services/tamzor_analytics_manager.h"

namespace rw {

RW_REGISTER_COMPONENT(VideoBtn);

void VideoBtn::Fields(FieldVisitor& v) {
  v("btn", btn);
  v("mask", mask);
  v("placeString", placeString);
}

void VideoBtn::Awake() {
  if (btn) btn->onClick.Subscribe([self = Ref<VideoBtn>(this)] {
    if (self) self->ShowVideo();
  });
}

void VideoBtn::OnEnable() {
  // An enable that comes before InitCallback reports the placement loaded from the fields.
  TamzorAnalyticsManager::DesignEvent(TamzorLogType::TamzorSdk, "Ad", "impression", placeString, "");
  RefreshState();
}

void VideoBtn::InitCallback(const std::string& placestr, std::function<void()> rewardCallback) {
  placeString = placestr;
  RewardCallback = std::move(rewardCallback);
}

void VideoBtn::RefreshState() {
  const bool ready = TamzorAdManager::Instance().IsReadyVideo();
  if (btn) btn->SetInteractable(ready);
  if (mask) mask->SetActive(!ready);
}

void VideoBtn::ShowVideo() {
  auto& ads = TamzorAdManager::Instance();
  if (!ads.IsReadyVideo()) return;
  // The flag goes up before the request, and only for these four placements while the service
  // reports a limit; "SkipInside", for one, leaves it alone.
  if (ads.HaveInterLimit() && (placeString == "SkinEnd" || placeString == "SkinShop" ||
                               placeString == "TreasureEnd" || placeString == "TreasureShop"))
    ads.JustShowVideo = true;
  ads.ShowVideo(
      [self = Ref<VideoBtn>(this)](TamzorVideoStatus status) {
        if (!self || status != TamzorVideoStatus::SUCCESS || !self->RewardCallback) return;
        self->RewardCallback();
        // The reward is the owner's code and may destroy this button, so self is tested a second
        // time.
        if (self) self->RefreshState();
      },
      TamzorVideoPlace::Of(placeString));
}

}  // namespace rw
