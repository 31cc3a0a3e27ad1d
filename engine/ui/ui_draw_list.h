#pragma once
#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/core/color.h"

namespace rw {

class Camera;
class Sprite;

// Pixels a widget made itself (a text's glyphs): straight-alpha RGBA8, rows top first.
// `version` changes whenever the pixels do, so a drawer knows to upload them again.
struct UiBitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  uint64_t version = 0;
};

// What a batch of triangles samples: a sprite (rasterised for `pixelSize` screen pixels), a
// bitmap, or nothing (plain colour). Texture coordinates are 0..1 across the sprite or bitmap.
struct UiTexture {
  const Sprite* sprite = nullptr;
  std::shared_ptr<const UiBitmap> bitmap;
  glm::vec2 pixelSize{0};
};

struct UiVertex {
  glm::vec2 position{0};  // screen pixels, y down
  Color color;
  glm::vec2 uv{0};
};

// The triangles of the canvases for one frame, in draw order, with clip rectangles; the render
// overlay replays it on the device. Kept free of the device so layout and fills can be tested.
class UiDrawList {
 public:
  struct Command {
    enum class Kind { Triangles, PushClip, PopClip, CameraView } kind = Kind::Triangles;
    UiTexture texture;
    std::vector<UiVertex> vertices;
    std::vector<int> indices;
    glm::vec4 clip{0};  // x, y, w, h in screen pixels; also the rectangle of a camera view
    const Camera* camera = nullptr;  // what a CameraView command draws, alive for this frame
  };

  // A quad over screen corners (bottom-left, top-left, top-right, bottom-right), uv over
  // `uv` (x, y, w, h of the texture, top-left origin).
  void AddQuad(const UiTexture& texture, const std::array<glm::vec2, 4>& corners, Color color,
               glm::vec4 uv = {0, 0, 1, 1});
  void AddTriangles(const UiTexture& texture, std::vector<UiVertex> vertices, std::vector<int> indices);
  void PushClip(glm::vec4 rect);
  void PopClip();
  // The world as `camera` sees it, drawn into `rect` (x, y, w, h in screen pixels) at this place.
  void AddCameraView(const Camera& camera, glm::vec4 rect);
  void Clear() { commands_.clear(); }

  const std::vector<Command>& commands() const { return commands_; }

 private:
  std::vector<Command> commands_;
};

}  // namespace rw
