#include "app/window_loop.h"

#include <algorithm>

#include "engine/audio/audio_device.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/platform/window.h"
#include "engine/render/render_system.h"

namespace rw {
namespace {

// A stall (a dragged window, a breakpoint, a hidden tab) must not turn into one huge step.
constexpr double kLongestFrame = 0.1;

// A minimised game stands still: no game time passes and no sound plays until it is back.
void WaitWhileMinimized(Window& window, Input& input) {
  AudioDevice::PauseAll();
  while (window.minimized() && window.PumpEvents(input) && !Platform::quitRequested()) window.WaitForEvent(100);
  AudioDevice::ResumeAll();
}

}  // namespace

WindowLoop::WindowLoop(World& world, Window& window)
    : world_(world), window_(window), last_(std::chrono::steady_clock::now()) {
  world_.system<RenderSystem>().Attach(&window_.device());
}

WindowLoop::~WindowLoop() { world_.system<RenderSystem>().Attach(nullptr); }

bool WindowLoop::Step() {
  if (!window_.PumpEvents(Input::Of(world_)) || Platform::quitRequested()) return false;
  if (window_.minimized()) {
    WaitWhileMinimized(window_, Input::Of(world_));
    last_ = std::chrono::steady_clock::now();
    return true;
  }
  if (!window_.vsync()) pacer_.Wait();
  const auto now = std::chrono::steady_clock::now();
  const double dt = std::min(std::chrono::duration<double>(now - last_).count(), kLongestFrame);
  last_ = now;
  world_.Advance(dt);
  return true;
}

}  // namespace rw
