/*
 * Looks the device up on every call, so one attached later takes over from the stored size.
 */
#include "engine/ui/ui_screen.h"

#include "engine/core/world.h"
#include "engine/render/render_system.h"

namespace rw {

UiScreen& UiScreen::Of(World& world) { return world.system<UiScreen>(); }

glm::vec2 UiScreen::size() const {
  if (auto* rs = world_.findSystem<RenderSystem>(); rs && rs->device()) return glm::vec2(rs->device()->size());
  return size_;
}

}  // namespace rw
