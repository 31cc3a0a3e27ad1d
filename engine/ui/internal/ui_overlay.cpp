/*
 * Gathers the canvases' widgets into a draw list and plays it back on the render device as an
 * overlay. The render system calls Draw, which has BuildDrawList update the layout and walk each
 * canvas through Collect, then turns the commands into clips, camera views and textured triangles.
 * Textures made from bitmaps are cached between frames and belong to one device attachment.
 */
#include "engine/ui/internal/ui_overlay.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"

namespace rw {

UiOverlay::UiOverlay(World& world) : world_(world) {
  overlayId_ = world.system<RenderSystem>().AddOverlay(kOverlayOrder, [this](RenderSystem& rs) { Draw(rs); });
}

// Systems go together with their world, in no set order: neither the render system nor its
// device may still be there, so the overlay and its textures are left to them.
UiOverlay::~UiOverlay() = default;

const UiDrawList& UiOverlay::BuildDrawList() {
  list_.Clear();
  auto& events = world_.system<EventSystem>();
  // Must come before collecting, since widgets read their rectangles as they draw.
  events.UpdateLayout();
  for (Canvas* canvas : events.canvases()) Collect(canvas->transform());
  return list_;
}

void UiOverlay::Collect(Transform& t) {
  GameObject& go = t.gameObject();
  if (!go.activeInHierarchy()) return;
  // Drawn before its own mask is pushed, so a mask clips only what lies below it. A disabled
  // graphic is skipped, but its children are still visited.
  if (auto* g = go.GetComponent<Graphic>(); g && g->enabled()) g->Draw(list_);
  if (t.childCount() == 0) return;
  auto* mask = go.GetComponent<RectMask2D>();
  auto* rect = go.GetComponent<RectTransform>();
  const bool clip = mask && mask->enabled() && rect;
  if (clip) {
    // The clip is the upright box around the four corners, so a rotated mask clips to its bounds.
    const auto c = rect->screenCorners();
    glm::vec2 lo = c[0], hi = c[0];
    for (const auto& p : c) lo = glm::min(lo, p), hi = glm::max(hi, p);
    list_.PushClip({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
  }
  for (Transform* child : t.children()) Collect(*child);
  if (clip) list_.PopClip();
}

void UiOverlay::DrawCameraView(RenderSystem& rs, Camera& camera, const RectF& rect) {
  // The camera needs whole pixels, while its offset and the clip keep the exact rectangle.
  camera.SetPixelSize({static_cast<int>(std::lround(rect.w)), static_cast<int>(std::lround(rect.h))});
  camera.SetPixelOffset({rect.x, rect.y});
  rs.device()->PushClip(rect);
  rs.DrawWorld(camera);
  rs.device()->PopClip();
}

TextureId UiOverlay::BitmapTexture(RenderDevice& device, const std::shared_ptr<const UiBitmap>& bitmap) {
  CachedBitmap& cached = bitmaps_[bitmap.get()];
  // The key is a bare address, which a new bitmap may reuse after the old one is freed. Comparing
  // the owner catches that and drops the stale texture.
  if (cached.texture && cached.bitmap.lock() != bitmap) {
    device.DestroyTexture(cached.texture);
    cached = {};
  }
  if (!cached.texture)
    cached = {bitmap, device.CreateTexture(bitmap->width, bitmap->height, bitmap->rgba.data()), bitmap->version};
  else if (cached.version != bitmap->version) {
    // A changed version means new pixels in the same bitmap, so its texture is refilled instead of
    // made again.
    device.UpdateTexture(cached.texture, bitmap->width, bitmap->height, bitmap->rgba.data());
    cached.version = bitmap->version;
  }
  return cached.texture;
}

void UiOverlay::Draw(RenderSystem& rs) {
  RenderDevice* device = rs.device();
  if (!device) return;
  if (rs.attachment() != attachment_) bitmaps_.clear();  // textures of a detached device are gone with it
  attachment_ = rs.attachment();
  std::vector<Vertex> vertices;
  for (const UiDrawList::Command& c : BuildDrawList().commands()) {
    if (c.kind == UiDrawList::Command::Kind::PushClip) {
      device->PushClip({c.clip.x, c.clip.y, c.clip.z, c.clip.w});
      continue;
    }
    if (c.kind == UiDrawList::Command::Kind::PopClip) {
      device->PopClip();
      continue;
    }
    if (c.kind == UiDrawList::Command::Kind::CameraView) {
      DrawCameraView(rs, *const_cast<Camera*>(c.camera), {c.clip.x, c.clip.y, c.clip.z, c.clip.w});
      continue;
    }
    TextureId texture;
    RectF uv{0, 0, 1, 1};
    if (c.texture.sprite)
      texture = rs.SpriteTexture(*c.texture.sprite, c.texture.pixelSize, &uv);
    else if (c.texture.bitmap)
      texture = BitmapTexture(*device, c.texture.bitmap);
    // A sprite or bitmap that got no texture is skipped. A command that names neither goes on with
    // an empty texture.
    if ((c.texture.sprite || c.texture.bitmap) && !texture) continue;
    vertices.clear();
    // Maps the widget's 0 to 1 range into the sprite's part of its texture: with uv.x = 0.5 and
    // uv.w = 0.25, a vertex at 0.4 reads 0.6.
    for (const UiVertex& v : c.vertices)
      vertices.push_back({v.position, v.color, {uv.x + v.uv.x * uv.w, uv.y + v.uv.y * uv.h}});
    device->DrawTriangles(texture, vertices, c.indices);
  }
  // Frees textures whose bitmap has no owner left. The draw list still holds the bitmaps just
  // drawn, so their entries stay until a later frame.
  std::erase_if(bitmaps_, [&](auto& entry) {
    if (!entry.second.bitmap.expired()) return false;
    device->DestroyTexture(entry.second.texture);
    return true;
  });
}

}  // namespace rw
