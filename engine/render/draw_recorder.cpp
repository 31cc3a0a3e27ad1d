/*
 * Appends draws and clips to one command list in call order and plays a range of it back on a
 * device, leaving the list unchanged.
 */
#include "engine/render/draw_recorder.h"

namespace rw {

void DrawRecorder::DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                                 BlendMode blend) {
  if (vertices.empty() || indices.empty()) return;
  Command& c = commands_.emplace_back();
  c.texture = texture;
  c.blend = blend;
  // The spans only view the caller's memory, which may be refilled before the replay, so the
  // contents are copied.
  c.vertices.assign(vertices.begin(), vertices.end());
  c.indices.assign(indices.begin(), indices.end());
}

void DrawRecorder::PushClip(const RectF& rect) {
  Command& c = commands_.emplace_back();
  c.kind = Command::Kind::PushClip;
  c.clip = rect;
}

void DrawRecorder::PopClip() { commands_.emplace_back().kind = Command::Kind::PopClip; }

void DrawRecorder::Replay(RenderDevice& device, size_t from, size_t to) const {
  // A range that takes in a push without its pop leaves that clip in force on `device`.
  for (size_t i = from; i < to && i < commands_.size(); ++i) {
    const Command& c = commands_[i];
    switch (c.kind) {
      case Command::Kind::Triangles: device.DrawTriangles(c.texture, c.vertices, c.indices, c.blend); break;
      case Command::Kind::PushClip: device.PushClip(c.clip); break;
      case Command::Kind::PopClip: device.PopClip(); break;
    }
  }
}

}  // namespace rw
