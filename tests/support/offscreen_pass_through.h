/*
 * Wraps the offscreen render device so that a test can watch or change single calls by overriding
 * them in a subclass. The overrides here hand their arguments to the owned device and return its
 * result unchanged, so calls a test leaves alone behave as they would without the wrapper. Texture
 * ids are the inner device's own.
 */
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/offscreen_device.h"
#include "engine/render/render_device.h"

namespace rw::test {

// The offscreen target behind a device of the test's own: a test overrides the calls it watches
// or changes and passes each on.
class OffscreenPassThrough : public RenderDevice {
 public:
  explicit OffscreenPassThrough(glm::ivec2 size) : device_(MakeOffscreenDevice(size)) {}

  glm::ivec2 size() const override { return device_->size(); }
  TextureId CreateTexture(int w, int h, const uint8_t* rgba) override { return device_->CreateTexture(w, h, rgba); }
  void UpdateTexture(TextureId t, int w, int h, const uint8_t* rgba) override { device_->UpdateTexture(t, w, h, rgba); }
  void DestroyTexture(TextureId t) override { device_->DestroyTexture(t); }
  glm::ivec2 TextureSize(TextureId t) const override { return device_->TextureSize(t); }
  void BeginFrame(Color clear) override { device_->BeginFrame(clear); }
  bool BeginFrameKeeping() override { return device_->BeginFrameKeeping(); }
  void DrawTriangles(TextureId t, std::span<const Vertex> v, std::span<const int> i, BlendMode b) override {
    device_->DrawTriangles(t, v, i, b);
  }
  void PushClip(const RectF& r) override { device_->PushClip(r); }
  void PopClip() override { device_->PopClip(); }
  void EndFrame() override { device_->EndFrame(); }
  TextureId CreateTargetTexture(glm::ivec2 s) override { return device_->CreateTargetTexture(s); }
  void BeginTarget(TextureId t, std::optional<Color> clear) override { device_->BeginTarget(t, clear); }
  void EndTarget() override { device_->EndTarget(); }
  bool SavePng(const std::filesystem::path& file) override { return device_->SavePng(file); }
  bool ReadPixels(std::span<uint8_t> rgba) override { return device_->ReadPixels(rgba); }

  // Four bytes a pixel, so 200 x 200 takes 160000. It goes through the virtual size and
  // ReadPixels, so a subclass that overrides either changes what comes back here. A failed read
  // marks the test as failed but still returns the buffer, which starts out as zeros.
  std::vector<uint8_t> Pixels() {
    std::vector<uint8_t> px(static_cast<size_t>(size().x) * size().y * 4);
    EXPECT_TRUE(ReadPixels(px));
    return px;
  }

 private:
  std::unique_ptr<RenderDevice> device_;
};

}  // namespace rw::test
