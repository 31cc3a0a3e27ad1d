#pragma once
#include <chrono>

#include "engine/platform/frame_pacer.h"

namespace rw {

class World;
class Window;

// The played game in a window, one drawn frame per Step on measured time. The desktop calls Step in a loop;
// the browser calls it once per animation frame, since a page must hand control back between frames.
class WindowLoop {
 public:
  WindowLoop(World& world, Window& window);
  ~WindowLoop();
  WindowLoop(const WindowLoop&) = delete;
  WindowLoop& operator=(const WindowLoop&) = delete;

  // Reads input, runs and draws one frame. False once the player asked to quit.
  bool Step();

 private:
  World& world_;
  Window& window_;
  std::chrono::steady_clock::time_point last_;
  // Without vsync nothing else would hold the loop back from spinning a core.
  static constexpr double kMaxFramesPerSecond = 60;
  FramePacer pacer_{kMaxFramesPerSecond};
};

}  // namespace rw
