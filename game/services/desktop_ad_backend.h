#pragma once
#include "engine/core/ref.h"
#include "game/services/ad_backend.h"

namespace rw {

class World;
class GameObject;

// Advertisements on the desktop: full-screen panels with a countdown and a close button (a video
// watched to the end is SUCCESS, closed early CANCEL), and the native placeholder in its rectangle.
// Interstitials start after the first levels and come every few requests, never right after a
// rewarded video.
class DesktopAdBackend final : public AdBackend {
 public:
  explicit DesktopAdBackend(World& world) : world_(world) {}

  bool IsReadyVideo() override { return !showing_; }
  void ShowVideo(VideoCallback callback, const TamzorVideoPlace& place) override;
  void ShowInterstitial(InterstitialCallback callback, const std::string& interId) override;
  void ShowNative() override;
  void HideNative(bool clean) override;

  static constexpr float kVideoSeconds = 5;
  static constexpr float kInterstitialSeconds = 3;

 private:
  GameObject* OpenPanel(const char* titleKey, float seconds);

  World& world_;
  bool showing_ = false;
  int interstitialRequests_ = 0;
};

}  // namespace rw
