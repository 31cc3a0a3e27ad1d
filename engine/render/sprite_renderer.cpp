/*
 * Places a sprite's quad around its pivot and hands it to the draw context.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/assets/field_codec.h"
#include "engine/render/internal/draw_context.h"
#include "engine/render/sprite.h"

namespace rw {

RW_REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  v("sprite", sprite);
  v("color", color);
  v("flipX", flipX);
  v("flipY", flipY);
}

void SpriteRenderer::Draw(DrawContext& context) {
  if (!sprite) return;
  glm::mat3 m = context.FlatMatrix(transform());
  // Negating an axis leaves the origin in place, so the flip mirrors about the pivot.
  if (flipX) m[0] = -m[0];
  if (flipY) m[1] = -m[1];
  const glm::vec2 size = sprite->size();
  // A 2 by 1 sprite with a centred pivot spans from (-1, -0.5) to (1, 0.5).
  const RectF local{-sprite->pivot.x * size.x, -sprite->pivot.y * size.y, size.x, size.y};
  context.DrawQuad(m, local, sprite.get(), sharedMaterial().get(), color);
}

}  // namespace rw
