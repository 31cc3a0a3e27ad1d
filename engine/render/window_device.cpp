/*
 * Wraps the given SDL renderer in an SdlDevice and returns it as a RenderDevice.
 */
#include "engine/render/window_device.h"

#include "engine/render/internal/sdl_device.h"

namespace rw {

std::unique_ptr<RenderDevice> MakeWindowDevice(SDL_Renderer* renderer) {
  return std::make_unique<SdlDevice>(renderer, nullptr);
}

}  // namespace rw
