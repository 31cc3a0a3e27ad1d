#pragma once
#include <deque>
#include <string>
#include <vector>

#include "game/services/ad_backend.h"

namespace rw {

// A backend for tests and the sim: videos are ready or not, each one ends with the next scripted
// outcome (SUCCESS when the script runs out), and every request is recorded.
class ScriptedAdBackend final : public AdBackend {
 public:
  bool ready = true;
  std::deque<TamzorVideoStatus> outcomes;
  std::vector<std::string> videos;         // placements shown
  std::vector<std::string> interstitials;  // ids requested
  bool nativeShown = false;

  bool IsReadyVideo() override { return ready; }
  void ShowVideo(VideoCallback callback, const TamzorVideoPlace& place) override {
    videos.push_back(place.ShowPlace);
    TamzorVideoStatus status = TamzorVideoStatus::SUCCESS;
    if (!outcomes.empty()) {
      status = outcomes.front();
      outcomes.pop_front();
    }
    if (callback) callback(status);
  }
  void ShowInterstitial(InterstitialCallback, const std::string& interId) override { interstitials.push_back(interId); }
  void ShowNative() override { nativeShown = true; }
  void HideNative(bool) override { nativeShown = false; }
};

}  // namespace rw
