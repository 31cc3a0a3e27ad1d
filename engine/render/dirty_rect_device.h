#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/render_device.h"

namespace rw {

// A device in front of another that keeps a frame's draws until its end, compares them with the
// last frame's and, where the device keeps its pixels, draws again only the rectangles they
// differ in (everything that touches them, in order). A frame whose changes cover most of the
// screen, or a device that cannot keep its pixels, is drawn whole. Drawing into a target goes
// straight to the device.
class DirtyRectDevice final : public RenderDevice {
 public:
  explicit DirtyRectDevice(RenderDevice& device) : device_(device) {}

  // Pixels drawn in the last frame (the screen's area when it was drawn whole).
  double redrawnLastFrame() const { return redrawn_; }
  // Whether the last frame ended under an opaque box over the whole screen.
  bool coveredLastFrame() const { return covered_; }
  // Gives back the texture kept for what is under a veil.
  void Release();
  // The frame's draws so far are also in `texture`, opaque and of the screen's size: wherever they
  // have to be drawn again, it is copied instead. They still count as themselves in the comparison.
  void SetBackdrop(TextureId texture);

  glm::ivec2 size() const override { return device_.size(); }
  TextureId CreateTexture(int width, int height, const uint8_t* rgba) override;
  void UpdateTexture(TextureId texture, int width, int height, const uint8_t* rgba) override;
  void DestroyTexture(TextureId texture) override;
  glm::ivec2 TextureSize(TextureId texture) const override { return device_.TextureSize(texture); }
  void BeginFrame(Color clear) override;
  void DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                     BlendMode blend) override;
  void PushClip(const RectF& rect) override;
  void PopClip() override;
  void EndFrame() override;
  TextureId CreateTargetTexture(glm::ivec2 size) override { return device_.CreateTargetTexture(size); }
  void BeginTarget(TextureId target, std::optional<Color> clear) override;
  void EndTarget() override;
  bool SavePng(const std::filesystem::path& file) override { return device_.SavePng(file); }
  bool ReadPixels(std::span<uint8_t> rgba) override { return device_.ReadPixels(rgba); }

 private:
  // One draw with what decides its pixels: the texture's content, the clip in force, where it lands.
  struct Draw {
    TextureId texture;
    uint64_t version = 0;
    BlendMode blend = BlendMode::Alpha;
    bool clipped = false;
    RectF clip;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    RectF bounds;  // whole pixels it may touch
    uint64_t hash = 0;
    bool operator==(const Draw& other) const;
  };

  // Whether `d` is an upright box over all of `area`; with `opaque`, one that hides what is under it.
  static bool Covers(const Draw& d, const RectF& area, bool opaque = true);
  // The last translucent plain box over the whole screen, or the number of draws.
  static size_t VeilOf(const std::vector<Draw>& draws, const RectF& screen);
  // The rectangles where the draws of a frame differ from those of the frame before.
  static std::vector<RectF> Changes(const std::vector<Draw>& before, const std::vector<Draw>& now);
  // The frame's draws before `veil` into their texture where they changed, then that texture,
  // the veil and the rest onto the screen.
  void DrawUnder(size_t veil, bool keeps);
  void Finish(glm::ivec2 size);
  // The frame's pixels inside `area` (the device clipped to it), drawn from the back over the
  // clear colour, or over what is there when `cleared`.
  void PlayIn(const RectF& area, bool cleared);
  void Play(const Draw& draw);
  uint64_t VersionOf(TextureId texture) const;

  RenderDevice& device_;
  std::vector<Draw> last_, frame_;
  TextureId backdrop_;
  size_t backdropDraws_ = 0;  // the first draws of the frame that the backdrop holds
  std::vector<RectF> clips_;
  Color clear_, lastClear_;
  glm::ivec2 lastSize_{0};
  bool drawnBefore_ = false;
  int targets_ = 0;  // BeginTarget calls open
  std::unordered_map<uint32_t, uint64_t> versions_;  // textures whose pixels changed since made
  double redrawn_ = 0;
  bool covered_ = false;
  // What the last veiled frame had under its veil, drawn in `under_` (of `underSize_`).
  TextureId under_;
  std::vector<Draw> lastUnder_;
  bool underValid_ = false;
  glm::ivec2 underSize_{0};
};

}  // namespace rw
