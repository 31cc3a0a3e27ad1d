#pragma once
#include <vector>

#include "engine/render/dirty_rect_device.h"
#include "engine/render/draw_recorder.h"

namespace rw {

// The bottom of the world's picture kept in a texture: the longest run of drawers, from the
// back, whose draws have stayed the same for a while is drawn into a texture of the screen's
// size (a band a frame), which the device copies (opaque) where it has to draw them again while
// they stay the same. A change anywhere in the run drops the texture until the run settles again.
class StaticLayer {
 public:
  // One drawer's draws in the recording: commands [begin, end).
  struct Item {
    const void* drawer;
    size_t begin, end;
  };

  // Draws the recorded frame on `device` (cleared to `clear` by the caller's BeginFrame).
  void Draw(DirtyRectDevice& device, const DrawRecorder& frame, const std::vector<Item>& items, Color clear);
  // Forgets the texture (the device is going or has gone).
  void Release(RenderDevice* device);
  // Drawers in the texture last frame (0: none).
  size_t cachedItems() const { return cached_; }

 private:
  // Forgets what the texture holds and what stayed the same (the texture itself stays).
  void Forget();
  // Compares this frame's draws with the last frame's, drawer by drawer, and keeps them.
  void CountUnchanged(const DrawRecorder& frame, const std::vector<Item>& items);
  // Drawers from the back that have been the same for at least `frames` frames.
  size_t RunOf(int frames) const;
  // Draws the next band of the texture from the frame's first `commands`; false without a texture.
  bool DrawBand(RenderDevice& device, const DrawRecorder& frame, size_t commands, Color clear);

  TextureId texture_;
  glm::ivec2 size_{0};
  Color clear_;
  size_t cached_ = 0;
  int sinceRedraw_ = 0;  // frames since the texture was last drawn
  size_t building_ = 0;  // drawers being drawn into the texture, a band a frame (0: none)
  int band_ = 0;         // bands of it drawn
  // The last frame's drawers and draws, to tell what changed.
  std::vector<const void*> drawers_;
  std::vector<std::vector<DrawRecorder::Command>> draws_;
  std::vector<int> unchangedFrames_;  // per drawer, frames its draws have been the same
};

}  // namespace rw
