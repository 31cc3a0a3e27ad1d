#pragma once
#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/window_state.h"

namespace rw {

class Input;
class RenderDevice;

struct WindowOptions {
  std::string title = "Ropewalk";
  glm::ivec2 referenceSize{750, 1334};  // portrait; the window opens at this shape, scaled to fit the desktop
  bool vsync = true;
  bool forceSoftware = false;  // skip the accelerated renderer
  // Where the window's place and fullscreen state are kept between runs (none when empty): read
  // when it opens, written when it closes.
  std::filesystem::path stateFile;
  std::filesystem::path icon;  // a picture (SVG or PNG) for the title bar and task bar
};

// The desktop window: resizable to any shape (the picture keeps the reference shape, with bars
// beside it), F11 toggles fullscreen, draws through an SDL renderer (accelerated on real graphics
// hardware, else software; see renderer_choice.h). Throws std::runtime_error when no window can be made or none would
// be seen.
class Window {
 public:
  explicit Window(WindowOptions options = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Whether SDL's video driver puts a window in front of someone: its "offscreen" and "dummy"
  // drivers do not, unless the player named the driver (SDL_VIDEODRIVER).
  static bool ShowsOnScreen(std::string_view driver, bool askedByName);

  RenderDevice& device();
  // Moves the pending SDL events into `input` (pointer in drawable pixels, y down; mouse and
  // the primary touch both drive the pointer). False once the user asked to quit.
  bool PumpEvents(Input& input);
  // Where a point of the picture (what device() draws on) lies in the drawable, bars included.
  glm::vec2 PictureToDrawable(glm::vec2 picturePoint) const;
  bool quitRequested() const { return quit_; }
  void ToggleFullscreen();
  bool fullscreen() const;
  bool minimized() const;
  // Sleeps until an event comes or `milliseconds` pass (a minimised game need not spin).
  void WaitForEvent(int milliseconds);
  // The windowed place (kept while fullscreen) and the fullscreen state.
  WindowState state() const;
  bool accelerated() const { return accelerated_; }
  // Whether presenting a frame waits for the display; without it the caller paces its frames.
  bool vsync() const { return vsync_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool quit_ = false;
  bool accelerated_ = false;
  bool vsync_ = false;
};

}  // namespace rw
