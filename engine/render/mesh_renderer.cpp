/*
 * Draws one flat rectangle through the shared material, or nothing when there is none.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/assets/field_codec.h"
#include "engine/render/internal/draw_context.h"
#include "engine/render/material.h"

namespace rw {

RW_REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  v("size", size);
  v("pivot", pivot);
  v("color", color);
}

void MeshRenderer::Draw(DrawContext& context) {
  const Material* m = sharedMaterial().get();
  if (!m) return;
  // The pivot is a fraction of the size and falls on the local origin: size 2x1 with pivot 0.5,
  // 0.5 starts at -1, -0.5.
  const RectF local{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  context.DrawQuad(context.FlatMatrix(transform()), local, nullptr, m, color);
}

}  // namespace rw
