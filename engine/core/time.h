#pragma once
#include <cstdint>

namespace rw {

// The clocks of one world, in seconds. During FixedUpdate deltaTime reads fixedDeltaTime.
struct Time {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 0.3333333f;
  double time = 0;
  double unscaledTime = 0;
  double fixedTime = 0;
  double realtimeSinceStartup = 0;
  int64_t frameCount = 0;
  int64_t fixedStepCount = 0;
  int targetFrameRate = -1;
  bool inFixedTimeStep = false;
};

}  // namespace rw
