#pragma once
#include <glm/vec2.hpp>
#include <memory>

#include "engine/render/render_device.h"

namespace rw {

// A device that draws into memory with the software renderer: the same frames as the window,
// headless, readable and savable as PNG. Throws std::runtime_error when SDL refuses.
std::unique_ptr<RenderDevice> MakeOffscreenDevice(glm::ivec2 size = {750, 1334});

}  // namespace rw
