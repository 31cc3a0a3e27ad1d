#pragma once
#include <memory>
#include <string>

#include "game/services/ad_backend.h"

namespace rw {

// The advertising side of the maker's service, as the game calls it. The backend decides what is
// really shown; without one nothing is ready and nothing is shown.
class TamzorAdManager {
 public:
  static TamzorAdManager& Instance();

  void SetBackend(std::shared_ptr<AdBackend> backend) { backend_ = std::move(backend); }
  AdBackend* backend() const { return backend_.get(); }

  bool IsReadyVideo() const { return backend_ && backend_->IsReadyVideo(); }
  void ShowVideo(VideoCallback _callback, const TamzorVideoPlace& _videoPlace);
  void ShowInterstitial(InterstitialCallback callback, const std::string& interId);
  void HideNative(bool _clean);
  void ShowNative();

  // The service paces interstitials; a rewarded video just watched counts against them.
  bool HaveInterLimit() const { return true; }
  bool JustShowVideo = false;

 private:
  std::shared_ptr<AdBackend> backend_;
};

}  // namespace rw
