#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/render/render_device.h"

namespace rw {

// Shows a picture of one fixed shape inside a surface of any shape: the largest rectangle of
// that shape, centred, with black bars beside it, never cropped or stretched. Everything drawn
// through it sees only the picture (its size, origin at the picture's corner).
class LetterboxDevice final : public RenderDevice {
 public:
  LetterboxDevice(RenderDevice& surface, glm::vec2 shape) : surface_(surface), shape_(shape) {}

  // The picture's place on the surface, in surface pixels.
  RectF picture() const;
  // A surface point to a picture point (outside the picture it lies out of range).
  glm::vec2 ToPicture(glm::vec2 surfacePoint) const;

  glm::ivec2 size() const override;
  TextureId CreateTexture(int width, int height, const uint8_t* rgba) override;
  void UpdateTexture(TextureId texture, int width, int height, const uint8_t* rgba) override;
  void DestroyTexture(TextureId texture) override;
  glm::ivec2 TextureSize(TextureId texture) const override;
  void BeginFrame(Color clear) override;
  bool BeginFrameKeeping() override;
  void DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                     BlendMode blend = BlendMode::Alpha) override;
  void PushClip(const RectF& rect) override;
  void PopClip() override;
  void EndFrame() override;
  TextureId CreateTargetTexture(glm::ivec2 size) override;
  void BeginTarget(TextureId target, std::optional<Color> clear) override;
  void EndTarget() override;
  bool SavePng(const std::filesystem::path& file) override;
  bool ReadPixels(std::span<uint8_t> rgba) override;

 private:
  RenderDevice& surface_;
  glm::vec2 shape_;
  glm::vec2 Origin() const;  // where drawing lands on the surface: the picture's corner, or a target's
  RectF frame_;  // the picture during the frame being drawn
  bool inTarget_ = false;
  std::vector<Vertex> scratch_;
};

}  // namespace rw
