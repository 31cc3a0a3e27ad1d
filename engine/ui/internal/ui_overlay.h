#pragma once
#include <map>
#include <memory>

#include "engine/core/world_phases.h"
#include "engine/render/render_device.h"
#include "engine/ui/ui_draw_list.h"

namespace rw {

class Camera;
class RenderSystem;
class Transform;

// Draws every active canvas over the world, after the world's drawers: canvases by sorting
// order, widgets in hierarchy order (a later sibling on top), clipped by their RectMask2Ds.
// Made by the first Canvas; it draws once the world's RenderSystem has a device.
class UiOverlay final : public WorldSystem {
 public:
  static constexpr int kOverlayOrder = 1000;

  explicit UiOverlay(World& world);
  ~UiOverlay() override;

  // The triangles of the canvases as they stand (layout brought up to date first).
  const UiDrawList& BuildDrawList();

 private:
  void Draw(RenderSystem& rs);
  void Collect(Transform& t);
  void DrawCameraView(RenderSystem& rs, Camera& camera, const RectF& rect);
  TextureId BitmapTexture(RenderDevice& device, const std::shared_ptr<const UiBitmap>& bitmap);

  struct CachedBitmap {
    std::weak_ptr<const UiBitmap> bitmap;
    TextureId texture;
    uint64_t version = 0;
  };

  World& world_;
  int overlayId_ = 0;
  UiDrawList list_;
  int attachment_ = 0;  // the render system's attachment the textures were made for
  std::map<const UiBitmap*, CachedBitmap> bitmaps_;
};

}  // namespace rw
