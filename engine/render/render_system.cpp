#include "engine/render/render_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/draw_recorder.h"
#include "engine/render/internal/draw_context.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_image.h"

namespace rw {
namespace {

constexpr int kMaxTextureSide = 4096;
// A cached raster unused this long is released; long enough to outlast a level change, so the
// next level finds the pictures it shares with the last one.
constexpr int kUnusedFrames = 600;

// Rasters come in steps of a power of two of the natural size, so a sprite that grows or
// shrinks a little keeps its texture; the step is log2 of the scale, rounded up.
int BucketFor(float scale) { return std::clamp(static_cast<int>(std::ceil(std::log2(std::max(scale, 1e-3f)) - 1e-3f)), -4, 4); }

}  // namespace

RenderSystem::RenderSystem(World& world) : world_(world) {}

RenderSystem::~RenderSystem() {
  if (device_) ReleaseTextures();
  if (world_.renderPhase() == this) world_.SetRenderPhase(nullptr);
}

void RenderSystem::Attach(RenderDevice* device) {
  if (attached_ == device) return;
  if (device_) ReleaseTextures();
  attached_ = device;
  frameDevice_ = device ? std::make_unique<DirtyRectDevice>(*device) : nullptr;
  device_ = frameDevice_.get();
  ++attachment_;
  world_.SetRenderPhase(device ? this : nullptr);
  if (device)
    if (Camera* camera = mainCamera()) camera->SetPixelSize(device->size());
}

void RenderSystem::ReleaseTextures() {
  staticLayer_.Release(device_);
  for (auto& [key, cached] : textures_) device_->DestroyTexture(cached.texture);
  textures_.clear();
  if (softDot_) device_->DestroyTexture(softDot_);
  softDot_ = {};
}

int RenderSystem::AddOverlay(int order, OverlayDrawer draw) {
  const int id = nextOverlayId_++;
  overlays_.push_back({id, order, std::move(draw)});
  std::stable_sort(overlays_.begin(), overlays_.end(), [](auto& a, auto& b) { return a.order < b.order; });
  return id;
}

void RenderSystem::RemoveOverlay(int id) {
  std::erase_if(overlays_, [&](const Overlay& o) { return o.id == id; });
}

Camera* RenderSystem::mainCamera() const { return Camera::main(world_); }

void RenderSystem::Render(World&) {
  if (!device_) return;
  ++frame_;
  Camera* camera = mainCamera();
  if (camera) camera->SetPixelSize(device_->size());
  device_->BeginFrame(camera ? camera->backgroundColor : Color::Black());
  drawnLastFrame_ = 0;
  if (camera) DrawWorld(*camera, &staticLayer_);
  const auto overlays = overlays_;  // a drawer may add or remove overlays
  for (const Overlay& o : overlays) o.draw(*this);
  device_->EndFrame();
  std::erase_if(textures_, [&](auto& entry) {
    if (!entry.second.image.expired() && frame_ - entry.second.lastUsedFrame < kUnusedFrames) return false;
    device_->DestroyTexture(entry.second.texture);
    return true;
  });
}

void RenderSystem::DrawWorld(Camera& camera) { DrawWorld(camera, nullptr); }

void RenderSystem::DrawWorld(Camera& camera, StaticLayer* layer) {
  // Recorded first, so that what did not change since the last frame is not drawn again.
  DrawRecorder recorder(*device_);
  DrawContext context(*this, recorder, camera);
  std::vector<StaticLayer::Item> drawn;
  auto record = [&](const void* drawer, auto&& draw) {
    const size_t begin = recorder.commands().size();
    draw();
    if (recorder.commands().size() > begin) drawn.push_back({drawer, begin, recorder.commands().size()});
  };
  if (camera.clearFlags == CameraClearFlags::Skybox && camera.backgroundSprite) {
    // The sky covers the view, keeping its shape.
    const glm::vec2 screen(device_->size());
    const glm::vec2 natural = camera.backgroundSprite->naturalSize();
    const float scale = std::max(screen.x / natural.x, screen.y / natural.y);
    const glm::vec2 size = natural * scale;
    const RectF rect{(screen.x - size.x) / 2, (screen.y - size.y) / 2, size.x, size.y};
    record(&camera, [&] {
      RectF uv;
      if (TextureId t = SpriteTexture(*camera.backgroundSprite, {rect.w, rect.h}, &uv)) recorder.DrawTexture(t, rect, Color::White(), uv);
    });
  }
  struct Item {
    Renderer* renderer;
    int layer;
    int order;
  };
  std::vector<Item> items;
  const ProjectSettings& project = world_.project();
  for (Renderer* r : world_.FindObjectsOfType<Renderer>()) {
    if (!r->enabled() || !context.ShownByFacing(r->transform())) continue;
    items.push_back({r, std::max(0, project.SortingLayerIndex(r->sortingLayerName)), r->sortingOrder});
  }
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
  });
  for (const Item& item : items) record(item.renderer, [&] { item.renderer->Draw(context); });
  drawnLastFrame_ += static_cast<int>(items.size());
  if (layer)
    layer->Draw(*frameDevice_, recorder, drawn, camera.backgroundColor);
  else
    recorder.Replay(*device_, 0, recorder.commands().size());
}

TextureId RenderSystem::SpriteTexture(const Sprite& sprite, glm::vec2 pixelSize, RectF* uv) {
  if (!device_ || !sprite.image) return {};
  const SpriteImage& image = *sprite.image;
  const glm::vec2 natural = sprite.naturalSize();
  int bucket = 0;
  if (image.isVector() && natural.x > 0 && natural.y > 0) {
    bucket = BucketFor(std::max(pixelSize.x / natural.x, pixelSize.y / natural.y));
    const glm::vec2 whole(image.naturalSize());
    while (bucket > -4 && std::max(whole.x, whole.y) * std::exp2(static_cast<float>(bucket)) > kMaxTextureSide) --bucket;
  }
  const auto key = std::make_pair(&image, bucket);
  auto it = textures_.find(key);
  if (it == textures_.end() || it->second.image.expired()) {
    if (it != textures_.end()) device_->DestroyTexture(it->second.texture);
    glm::ivec2 size;
    const std::vector<uint8_t> pixels = image.Rasterize(std::exp2(static_cast<float>(bucket)), &size);
    if (pixels.empty()) return {};
    // The cache holds the image weakly: a key's address may be reused once the image is gone.
    std::shared_ptr<const SpriteImage> owner = sprite.image;
    it = textures_.insert_or_assign(key, CachedTexture{owner, device_->CreateTexture(size.x, size.y, pixels.data()), frame_}).first;
  }
  it->second.lastUsedFrame = frame_;
  if (uv) {
    const glm::vec2 whole(image.naturalSize());
    *uv = {sprite.rect.x / whole.x, sprite.rect.y / whole.y, sprite.rect.w / whole.x, sprite.rect.h / whole.y};
  }
  return it->second.texture;
}

void RenderSystem::DrawSprite(const Sprite& sprite, const RectF& rect, Color tint) {
  RectF uv;
  if (TextureId t = SpriteTexture(sprite, {rect.w, rect.h}, &uv)) device_->DrawTexture(t, rect, tint, uv);
}

TextureId RenderSystem::SoftDotTexture() {
  if (softDot_ || !device_) return softDot_;
  constexpr int kSize = 64;
  std::vector<uint8_t> pixels(kSize * kSize * 4);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float d = std::hypot(x + 0.5f - kSize / 2.0f, y + 0.5f - kSize / 2.0f) / (kSize / 2.0f);
      const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
      uint8_t* p = &pixels[(y * kSize + x) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<uint8_t>(std::lround(255 * std::sqrt(a)));
    }
  softDot_ = device_->CreateTexture(kSize, kSize, pixels.data());
  return softDot_;
}

}  // namespace rw
