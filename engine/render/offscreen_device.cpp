/*
 * Builds a render device whose frames land in a memory surface, throwing at whichever step fails.
 */
#include "engine/render/offscreen_device.h"

#include <stdexcept>
#include <string>

#include "engine/render/internal/sdl_device.h"

namespace rw {

std::unique_ptr<RenderDevice> MakeOffscreenDevice(glm::ivec2 size) {
  if (size.x <= 0 || size.y <= 0)
    throw std::runtime_error("offscreen target: size must be positive, got " + std::to_string(size.x) + "x" +
                             std::to_string(size.y));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) throw std::runtime_error(std::string("offscreen target: ") + SDL_GetError());
  // The software renderer draws straight into the surface, so the surface must outlive it; the
  // device is handed both.
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    // No device exists yet to take the surface over, so it is released here.
    SDL_FreeSurface(surface);
    throw std::runtime_error(std::string("offscreen target: ") + SDL_GetError());
  }
  return std::make_unique<SdlDevice>(renderer, surface);
}

}  // namespace rw
