/*
 * Builds filled and textured rectangles on top of DrawTriangles, so a device only has to implement
 * triangles.
 */
#include "engine/render/render_device.h"

namespace rw {

// The empty texture id makes DrawTriangles use the plain colour.
void RenderDevice::FillRect(const RectF& r, Color color) { DrawTexture({}, r, color); }

void RenderDevice::DrawTexture(TextureId texture, const RectF& r, Color tint, const RectF& uv, BlendMode blend) {
  const Vertex v[4] = {{{r.x, r.y}, tint, {uv.x, uv.y}},
                       {{r.x + r.w, r.y}, tint, {uv.x + uv.w, uv.y}},
                       {{r.x + r.w, r.y + r.h}, tint, {uv.x + uv.w, uv.y + uv.h}},
                       {{r.x, r.y + r.h}, tint, {uv.x, uv.y + uv.h}}};
  // Corners run clockwise from the top left, and both triangles share the diagonal from 0 to 2.
  const int i[6] = {0, 1, 2, 0, 2, 3};
  DrawTriangles(texture, v, i, blend);
}

}  // namespace rw
