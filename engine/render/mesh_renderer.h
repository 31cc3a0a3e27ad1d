#pragma once
#include <glm/vec2.hpp>

#include "engine/core/color.h"
#include "engine/render/renderer.h"

namespace rw {

// A rectangle of `size` world units around `pivot` that shows its material: the material's
// mainTexture (or plain _Color) with its effects (tint, cut-off, scrolling, circle mask).
class MeshRenderer final : public Renderer {
 public:
  glm::vec2 size{1, 1};
  glm::vec2 pivot{0.5f, 0.5f};
  Color color = Color::White();

  void Fields(FieldVisitor& v) override;
  void Draw(DrawContext& context) override;
};

}  // namespace rw
