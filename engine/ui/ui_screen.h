#pragma once
#include <glm/vec2.hpp>

#include "engine/core/world_phases.h"

namespace rw {

// The size of the screen the canvases fit, in pixels: the render device's drawable when one is
// attached, else the reference portrait screen (or what a test sets).
class UiScreen final : public WorldSystem {
 public:
  explicit UiScreen(World& world) : world_(world) {}
  static UiScreen& Of(World& world);

  glm::vec2 size() const;
  void SetSize(glm::vec2 pixels) { size_ = pixels; }

 private:
  World& world_;
  glm::vec2 size_{750, 1334};
};

}  // namespace rw
