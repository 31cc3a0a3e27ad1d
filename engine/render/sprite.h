#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/render/render_device.h"

namespace rw {

class SpriteImage;

// A picture asset: a rectangle of an SVG or PNG image with a pivot and a pixels-per-unit scale.
// Loaded with Assets::Load<Sprite>("art/x.svg"); an optional "art/x.svg.json" next to it sets
// {"pixelsPerUnit": 100, "pivot": [0.5, 0.5]}. Atlases (sprite_atlas.h) hand out many of one image.
class Sprite {
 public:
  std::string name;
  std::shared_ptr<const SpriteImage> image;
  RectF rect;                 // in the image's natural pixels, origin top-left
  glm::vec2 pivot{0.5f};      // 0..1 of the rect, (0, 0) is bottom-left
  float pixelsPerUnit = 100;

  // Size in world units.
  glm::vec2 size() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
  // Natural size in pixels.
  glm::vec2 naturalSize() const { return {rect.w, rect.h}; }

  static std::shared_ptr<Sprite> Make(std::shared_ptr<const SpriteImage> image, std::string name = {});
};

}  // namespace rw
