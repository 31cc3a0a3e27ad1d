#include "engine/platform/renderer_choice.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/base/log.h"

namespace rw {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

// A GPU the kernel offers for drawing (a DRM render or card node).
bool HasGpuDevice() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("renderD") || name.starts_with("card")) return true;
  }
  return false;
}

// The current GL context's renderer string, for a renderer that draws through GL; empty otherwise.
std::string GlRendererOf(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0) return {};
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
  return text ? reinterpret_cast<const char*>(text) : "";
}

bool PresentsWithVsync(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

}  // namespace

bool IsSoftwareGl(std::string_view glRenderer) {
  for (std::string_view software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
    if (glRenderer.find(software) != std::string_view::npos) return true;
  return false;
}

RendererChoice ChooseRenderer(SDL_Window* window, bool vsync, bool forceSoftware) {
  const Uint32 vsyncFlag = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  const bool named = std::getenv("SDL_RENDER_DRIVER") != nullptr;
  const char* driver = SDL_GetCurrentVideoDriver();
  // Off a desktop of X11 or Wayland (KMS, other systems) there is no telling from device nodes.
  const bool desktop = driver && (std::strcmp(driver, "x11") == 0 || std::strcmp(driver, "wayland") == 0);
  RendererChoice choice;
  if (!forceSoftware && (named || !desktop || HasGpuDevice())) {
    choice.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsyncFlag);
    if (choice.renderer && !named) {
      const std::string gl = GlRendererOf(choice.renderer);
      if (IsSoftwareGl(gl)) {
        Log::Info("Window: the only GL here is software ({}), drawing with SDL's software renderer", gl);
        SDL_DestroyRenderer(choice.renderer);
        choice.renderer = nullptr;
      }
    } else if (!choice.renderer) {
      Log::Warning("Window: no accelerated renderer ({}), drawing in software", SDL_GetError());
    }
  } else if (!forceSoftware) {
    Log::Info("Window: no graphics device, drawing with SDL's software renderer");
  }
  choice.accelerated = choice.renderer != nullptr;
  if (!choice.renderer) {
    // Else SDL backs the window's surface with a GL texture when it can, loading (and, on
    // Linux, probing) the very GL this choice avoids.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    choice.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  choice.vsync = choice.renderer && PresentsWithVsync(choice.renderer);
  return choice;
}

}  // namespace rw
