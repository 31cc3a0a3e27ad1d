#pragma once
// Which SDL renderer a window draws through (used by Window).
#include <string_view>

struct SDL_Renderer;
struct SDL_Window;

namespace rw {

struct RendererChoice {
  SDL_Renderer* renderer = nullptr;  // null when none could be made (SDL_GetError says why)
  bool accelerated = false;
  bool vsync = false;  // presenting waits for the display
};

// The accelerated renderer when the machine draws with real graphics hardware, else SDL's own
// software renderer: a GL that is itself software (Mesa's llvmpipe, softpipe) is slower than
// it and costs tens of megabytes, so it is avoided before it is loaded where that can be told
// (no GPU device node) and dropped after the fact otherwise. A renderer named in
// SDL_RENDER_DRIVER is taken as asked.
RendererChoice ChooseRenderer(SDL_Window* window, bool vsync, bool forceSoftware);

// Whether an OpenGL renderer string names a software rasteriser.
bool IsSoftwareGl(std::string_view glRenderer);

}  // namespace rw
