#pragma once
#include <glm/vec2.hpp>

#include "engine/core/component.h"

namespace rw {

// A marker that disappears as soon as a tap lands next to it.
class InputTouch : public Behaviour {
 public:
  void Update() override;

  // Screen pixels, y up, refreshed every frame.
  glm::vec2 screenPosition() const { return screen_; }
  // The tap box around (sx, sy), y up, bounds exclusive.
  static bool Hits(glm::vec2 s, glm::vec2 tap) {
    return s.x - 30 < tap.x && tap.x < s.x + 50 && s.y - 50 < tap.y && tap.y < s.y + 30;
  }

 private:
  glm::vec2 screen_{0};
};

}  // namespace rw
