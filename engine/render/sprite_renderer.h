#pragma once
#include <memory>

#include "engine/core/color.h"
#include "engine/render/renderer.h"

namespace rw {

class Sprite;

// Draws a sprite at its transform, pivot on the origin, `color` multiplying it (and the
// material's _Color). Rotations about x and y are facings: 180 about y mirrors.
class SpriteRenderer final : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;

  void Fields(FieldVisitor& v) override;
  void Draw(DrawContext& context) override;
};

}  // namespace rw
