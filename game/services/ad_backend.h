#pragma once
#include <string>

#include "game/services/tamzor_types.h"

namespace rw {

// What actually shows advertisements: the desktop panels in the game, a script in tests.
class AdBackend {
 public:
  virtual ~AdBackend() = default;
  virtual bool IsReadyVideo() = 0;
  virtual void ShowVideo(VideoCallback callback, const TamzorVideoPlace& place) = 0;
  virtual void ShowInterstitial(InterstitialCallback callback, const std::string& interId) = 0;
  virtual void ShowNative() = 0;
  virtual void HideNative(bool clean) = 0;
};

}  // namespace rw
