#pragma once
#include <vector>

#include "engine/render/render_device.h"

namespace rw {

// A device that keeps the draws and clips it is given, in order, to be compared with another
// frame's and replayed on the real device later. Textures are the real device's.
class DrawRecorder final : public RenderDevice {
 public:
  struct Command {
    enum class Kind { Triangles, PushClip, PopClip } kind = Kind::Triangles;
    TextureId texture;
    BlendMode blend = BlendMode::Alpha;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    RectF clip;
    friend bool operator==(const Command&, const Command&) = default;
  };

  explicit DrawRecorder(RenderDevice& device) : device_(device) {}

  const std::vector<Command>& commands() const { return commands_; }
  // Plays commands [from, to) on `device`.
  void Replay(RenderDevice& device, size_t from, size_t to) const;

  glm::ivec2 size() const override { return device_.size(); }
  TextureId CreateTexture(int width, int height, const uint8_t* rgba) override {
    return device_.CreateTexture(width, height, rgba);
  }
  void UpdateTexture(TextureId texture, int width, int height, const uint8_t* rgba) override {
    device_.UpdateTexture(texture, width, height, rgba);
  }
  void DestroyTexture(TextureId texture) override { device_.DestroyTexture(texture); }
  glm::ivec2 TextureSize(TextureId texture) const override { return device_.TextureSize(texture); }
  void DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                     BlendMode blend) override;
  void PushClip(const RectF& rect) override;
  void PopClip() override;

  // A recorder only records: frames, targets and read-back belong to the real device.
  void BeginFrame(Color) override {}
  void EndFrame() override {}
  TextureId CreateTargetTexture(glm::ivec2) override { return {}; }
  void BeginTarget(TextureId, std::optional<Color>) override {}
  void EndTarget() override {}
  bool SavePng(const std::filesystem::path&) override { return false; }
  bool ReadPixels(std::span<uint8_t>) override { return false; }

 private:
  RenderDevice& device_;
  std::vector<Command> commands_;
};

}  // namespace rw
