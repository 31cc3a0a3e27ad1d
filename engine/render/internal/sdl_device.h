#pragma once
// Private to the engine: the RenderDevice over an SDL_Renderer, shared by the window and the
// offscreen target.
#include <SDL.h>

#include <unordered_map>
#include <vector>

#include "engine/render/render_device.h"

namespace rw {

// A textured or plain rectangle upright on screen, drawn as one blit.
struct UprightQuad {
  RectF screen;  // pixels
  RectF uv;      // 0..1 of the texture, positive sizes
  Color color;
  bool flipX = false, flipY = false;
};

class SdlDevice : public RenderDevice {
 public:
  // Takes the renderer; `surface` (may be null) is the offscreen target it draws into.
  SdlDevice(SDL_Renderer* renderer, SDL_Surface* surface);
  ~SdlDevice() override;

  glm::ivec2 size() const override;
  TextureId CreateTexture(int width, int height, const uint8_t* rgba) override;
  void UpdateTexture(TextureId texture, int width, int height, const uint8_t* rgba) override;
  void DestroyTexture(TextureId texture) override;
  glm::ivec2 TextureSize(TextureId texture) const override;
  void BeginFrame(Color clear) override;
  bool BeginFrameKeeping() override;
  void DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                     BlendMode blend) override;
  void PushClip(const RectF& rect) override;
  void PopClip() override;
  void EndFrame() override;
  TextureId CreateTargetTexture(glm::ivec2 size) override;
  void BeginTarget(TextureId target, std::optional<Color> clear) override;
  void EndTarget() override;
  bool SavePng(const std::filesystem::path& file) override;
  bool ReadPixels(std::span<uint8_t> rgba) override;

  SDL_Renderer* renderer() const { return renderer_; }

 private:
  void ApplyClip();
  void FlushTriangles(SDL_Texture* texture, std::span<const Vertex> vertices, std::vector<int>& indices);
  bool Visible(const UprightQuad& quad) const;
  void Blit(SDL_Texture* texture, const UprightQuad& quad, SDL_BlendMode mode);
  void Fill(const SDL_Rect& dst, SDL_Color color, SDL_BlendMode mode);

  static constexpr int kFillSide = 256;

  SDL_Renderer* renderer_;
  SDL_Surface* surface_;
  std::unordered_map<uint32_t, SDL_Texture*> textures_;
  uint32_t nextTexture_ = 1;
  std::vector<SDL_Rect> clips_;
  std::vector<SDL_Rect> frameClips_;  // the frame's clips while drawing into a target
  std::vector<SDL_Vertex> scratch_;
  std::vector<int> pendingIndices_;
  // Plain fills that blend are drawn as tiles of an opaque texture of their colour.
  SDL_Texture* fill_ = nullptr;
  SDL_Color fillColor_{0, 0, 0, 0};  // what fill_ holds (alpha 0: nothing yet)
  bool keepsPixels_;              // the frame is drawn into memory of ours, not swapped away
  glm::ivec2 framedSize_{0};     // the size when a frame was last begun (0: none yet)
};

}  // namespace rw
