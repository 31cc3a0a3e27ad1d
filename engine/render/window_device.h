#pragma once
#include <memory>

#include "engine/render/render_device.h"

struct SDL_Renderer;

namespace rw {

// The device a window draws through. It takes over `renderer` and destroys it with itself.
std::unique_ptr<RenderDevice> MakeWindowDevice(SDL_Renderer* renderer);

}  // namespace rw
