#pragma once
#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>
#include <span>

#include "engine/core/color.h"

namespace rw {

// Screen-space drawing, the one surface every picture of a frame goes through (the world's
// drawers and the UI alike). Coordinates are pixels of the drawable, origin top-left, y down.
//
//   TextureId t = device.CreateTexture(w, h, rgba);          // straight-alpha RGBA8, rows top first
//   device.DrawTriangles(t, vertices, indices);              // colour multiplies the texel
//   device.PushClip({x, y, w, h}); ... device.PopClip();     // nested clips intersect
//
// Sprites from assets go through RenderSystem::DrawSprite / SpriteTexture (render_system.h),
// which rasterise and cache them at the size the screen needs.
struct TextureId {
  uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(TextureId, TextureId) = default;
};

struct RectF {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  friend bool operator==(const RectF&, const RectF&) = default;
};

struct Vertex {
  glm::vec2 position{0};  // pixels
  Color color;            // multiplies the texel (or is the colour, without a texture)
  glm::vec2 uv{0};        // 0..1 across the texture
  friend bool operator==(const Vertex&, const Vertex&) = default;
};

// Opaque replaces what is below (a picture known to cover its rectangle).
enum class BlendMode { Alpha, Additive, Opaque };

class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  // Size of the drawable in pixels (the window's current size, or the offscreen target's).
  virtual glm::ivec2 size() const = 0;

  // RGBA8 pixels, straight alpha, `width * 4` bytes a row. Ids are never reused.
  virtual TextureId CreateTexture(int width, int height, const uint8_t* rgba) = 0;
  // Replaces the pixels; the size may change.
  virtual void UpdateTexture(TextureId texture, int width, int height, const uint8_t* rgba) = 0;
  virtual void DestroyTexture(TextureId texture) = 0;
  virtual glm::ivec2 TextureSize(TextureId texture) const = 0;

  // Starts a frame cleared to `clear`; clips are reset.
  virtual void BeginFrame(Color clear) = 0;
  // Starts a frame over the last frame's pixels, clips reset; false, doing nothing, when the
  // device cannot keep them (the frame is then begun with BeginFrame and drawn whole).
  virtual bool BeginFrameKeeping() { return false; }
  // Triangles (three indices each); a null texture draws plain colour.
  virtual void DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                             BlendMode blend = BlendMode::Alpha) = 0;
  // Draws only inside `rect` (intersected with the clip already in force) until the matching PopClip.
  virtual void PushClip(const RectF& rect) = 0;
  virtual void PopClip() = 0;
  // Shows the frame (the window presents; the offscreen target keeps it for SavePng).
  virtual void EndFrame() = 0;

  // A texture of `size` pixels that drawing can go into; null when the device has none.
  virtual TextureId CreateTargetTexture(glm::ivec2 size) = 0;
  // Draws go into `target` (cleared to `clear` when given, else as it was; clips reset) until
  // EndTarget, then to the frame again with its clips as they were.
  virtual void BeginTarget(TextureId target, std::optional<Color> clear) = 0;
  virtual void EndTarget() = 0;

  // Writes the last finished frame as PNG; false (and a logged error) on failure.
  virtual bool SavePng(const std::filesystem::path& file) = 0;
  // The last finished frame's RGBA8 pixels (for tests and screenshots).
  virtual bool ReadPixels(std::span<uint8_t> rgba) = 0;

  // Helpers over DrawTriangles.
  void FillRect(const RectF& rect, Color color);
  void DrawTexture(TextureId texture, const RectF& rect, Color tint = Color::White(),
                   const RectF& uv = {0, 0, 1, 1}, BlendMode blend = BlendMode::Alpha);
};

}  // namespace rw
