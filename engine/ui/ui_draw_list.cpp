#include "engine/ui/ui_draw_list.h"

namespace rw {

void UiDrawList::AddQuad(const UiTexture& texture, const std::array<glm::vec2, 4>& c, Color color, glm::vec4 uv) {
  const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.z, v1 = uv.y + uv.w;
  // Top-left first, clockwise on screen: SDL's software renderer turns such a pair of triangles
  // into one copy, and garbles other orders of a full-screen quad.
  AddTriangles(texture,
               {{c[1], color, {u0, v0}}, {c[2], color, {u1, v0}}, {c[3], color, {u1, v1}}, {c[0], color, {u0, v1}}},
               {0, 1, 2, 0, 2, 3});
}

void UiDrawList::AddTriangles(const UiTexture& texture, std::vector<UiVertex> vertices, std::vector<int> indices) {
  if (vertices.empty() || indices.empty()) return;
  // Consecutive triangles on the same texture go in one draw call.
  const bool merge = !commands_.empty() && commands_.back().kind == Command::Kind::Triangles &&
                     commands_.back().texture.sprite == texture.sprite &&
                     commands_.back().texture.bitmap == texture.bitmap &&
                     commands_.back().texture.pixelSize == texture.pixelSize;
  if (!merge) commands_.emplace_back().texture = texture;
  Command& target = commands_.back();
  const int base = static_cast<int>(target.vertices.size());
  target.vertices.insert(target.vertices.end(), vertices.begin(), vertices.end());
  for (int i : indices) target.indices.push_back(base + i);
}

void UiDrawList::PushClip(glm::vec4 rect) {
  Command& c = commands_.emplace_back();
  c.kind = Command::Kind::PushClip;
  c.clip = rect;
}

void UiDrawList::PopClip() { commands_.emplace_back().kind = Command::Kind::PopClip; }

void UiDrawList::AddCameraView(const Camera& camera, glm::vec4 rect) {
  Command& c = commands_.emplace_back();
  c.kind = Command::Kind::CameraView;
  c.camera = &camera;
  c.clip = rect;
}

}  // namespace rw
