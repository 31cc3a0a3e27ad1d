/*
 * Forwards advertising calls to the backend and tolerates having none.
 */
#include "game/services/tamzor_ad_manager.h"

namespace rw {

TamzorAdManager& TamzorAdManager::Instance() {
  static TamzorAdManager instance;
  return instance;
}

void TamzorAdManager::ShowVideo(VideoCallback _callback, const TamzorVideoPlace& _videoPlace) {
  // The caller still gets an answer without a backend, so code waiting for the video's outcome can
  // carry on.
  if (!backend_) {
    if (_callback) _callback(TamzorVideoStatus::NOREADY);
    return;
  }
  backend_->ShowVideo(std::move(_callback), _videoPlace);
}

void TamzorAdManager::ShowInterstitial(InterstitialCallback callback, const std::string& interId) {
  // Without a backend the request is dropped and the callback is not called.
  if (backend_) backend_->ShowInterstitial(std::move(callback), interId);
}

void TamzorAdManager::HideNative(bool _clean) {
  if (backend_) backend_->HideNative(_clean);
}

void TamzorAdManager::ShowNative() {
  if (backend_) backend_->ShowNative();
}

}  // namespace rw
