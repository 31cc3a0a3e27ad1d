#pragma once

namespace rw {

// Gameplay constants of the advertisement pacing.
struct AppConst {
  static constexpr int ADS_INTER_START_LEVEL = 3;
  static constexpr int ADS_INTER_INTERVAL = 3;
  static constexpr int ADS_VIDEO_INTERVAL = 5;
};

}  // namespace rw
