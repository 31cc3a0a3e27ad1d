#include "engine/render/render_system.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/assets/object_builder.h"
#include "engine/assets/scene_file.h"
#include "engine/base/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/draw_recorder.h"
#include "engine/render/internal/draw_context.h"
#include "engine/render/internal/raster_worker.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_image.h"

namespace rw {
namespace {

constexpr int kMaxTextureSide = 4096;
// A cached raster unused this long is released; long enough to outlast a level change, so the
// next level finds the pictures it shares with the last one.
constexpr int kUnusedFrames = 600;

// Frames a picture must be asked for at one size before it gets a raster of that size.
constexpr int kSteadyFrames = 10;
// Cache keys from here on are exact sizes, below it size buckets.
constexpr int kExactKeys = 1000;
// Pixels of exact rasters copied a frame (about a millisecond of scaled blits in software).
constexpr int kCopyPixels = 128 * 1024;

// Rasters come in steps of a power of two of the natural size, so a sprite that grows or
// shrinks a little keeps its texture; the step is log2 of the scale, rounded up but for a
// little (a picture breathing in and out keeps its raster).
int BucketFor(float scale) { return std::clamp(static_cast<int>(std::ceil(std::log2(std::max(scale, 1e-3f)) - 0.15f)), -4, 4); }

}  // namespace

RenderSystem::RenderSystem(World& world) : world_(world), worker_(std::make_unique<RasterWorker>()) {}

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
  exact_.clear();
  prepared_.clear();
  frameDevice_->Release();
  worker_->Clear();
  wanted_.clear();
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
  TakePrepared();
  Camera* camera = mainCamera();
  if (camera) camera->SetPixelSize(device_->size());
  device_->BeginFrame(camera ? camera->backgroundColor : Color::Black());
  drawnLastFrame_ = 0;
  if (camera) DrawWorld(*camera, &staticLayer_);
  const auto overlays = overlays_;  // a drawer may add or remove overlays
  for (const Overlay& o : overlays) o.draw(*this);
  device_->EndFrame();
  // A covered screen costs next to nothing to draw: the time goes to what comes next.
  if (frameDevice_->coveredLastFrame()) {
    if (!preparing_.empty()) Preview(std::exchange(preparing_, {}));
    MakePreparedCopies();
  } else {
    prepared_.clear();
  }
  MakeExactCopies();
  std::erase_if(asked_, [&](auto& entry) { return entry.second.last < frame_ - 1; });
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
  record(&camera, [&] { DrawSky(camera, recorder); });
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

void RenderSystem::DrawSky(Camera& camera, RenderDevice& onto) {
  if (camera.clearFlags != CameraClearFlags::Skybox || !camera.backgroundSprite) return;
  // The sky covers the view, keeping its shape.
  const glm::vec2 screen(device_->size());
  const glm::vec2 natural = camera.backgroundSprite->naturalSize();
  const float scale = std::max(screen.x / natural.x, screen.y / natural.y);
  const glm::vec2 size = natural * scale;
  const RectF rect{(screen.x - size.x) / 2, (screen.y - size.y) / 2, size.x, size.y};
  RectF uv;
  if (TextureId t = SpriteTexture(*camera.backgroundSprite, {rect.w, rect.h}, &uv)) onto.DrawTexture(t, rect, Color::White(), uv);
}

void RenderSystem::Prepare(std::string scene) {
  if (!device_) return;
  preparing_ = std::move(scene);
  prepared_.clear();
}

void RenderSystem::Preview(const std::string& scene) {
  Assets& assets = Assets::Of(world_);
  world_.BeginLoad();
  ObjectBuilder builder(assets);
  try {
    const SceneFile file(assets, scene);
    CollectWanted(builder.BuildScene(file.json().at("objects"), file.where()));
  } catch (const std::exception&) {
    // The load itself reports what is wrong with the scene.
  }
  collecting_ = false;
  builder.DestroyBuilt();
  world_.FlushDestroysNow();
  world_.EndLoad();
}

void RenderSystem::CollectWanted(const std::vector<GameObject*>& roots) {
  Camera* camera = nullptr;
  std::vector<Renderer*> renderers;
  auto tagged = [](const Camera* c) { return c && c->gameObject().CompareTag("MainCamera"); };
  std::function<void(GameObject&)> walk = [&](GameObject& go) {
    if (!go.activeSelf()) return;
    for (Camera* c : go.GetComponents<Camera>())
      if (c->enabled() && !c->targetView && (!camera || (tagged(c) && !tagged(camera)))) camera = c;
    for (Renderer* r : go.GetComponents<Renderer>())
      if (r->enabled()) renderers.push_back(r);
    for (Transform* child : go.transform().children()) walk(child->gameObject());
  };
  for (GameObject* root : roots) walk(*root);
  if (!camera) camera = mainCamera();
  if (!camera) return;
  camera->SetPixelSize(device_->size());
  DrawRecorder nowhere(*device_);
  DrawContext context(*this, nowhere, *camera);
  collecting_ = true;
  DrawSky(*camera, nowhere);
  for (Renderer* r : renderers)
    if (context.ShownByFacing(r->transform())) r->Draw(context);
  collecting_ = false;
}

void RenderSystem::TakePrepared() {
  for (RasterWorker::Done& done : worker_->TakeFinished()) {
    const SpriteImage* image = done.job.image.get();
    wanted_.erase({image, done.job.key});
    if (!done.error.empty()) Log::Error("{}", done.error);
    if (done.pixels.empty()) continue;
    auto it = textures_.find({image, done.job.key});
    if (it != textures_.end() && !it->second.image.expired()) continue;  // made on demand meanwhile
    if (it != textures_.end()) device_->DestroyTexture(it->second.texture);
    const CachedTexture cached{done.job.image, device_->CreateTexture(done.size.x, done.size.y, done.pixels.data()), frame_};
    textures_.insert_or_assign({image, done.job.key}, cached);
  }
}

TextureId RenderSystem::SpriteTexture(const Sprite& sprite, glm::vec2 pixelSize, RectF* uv) {
  if (!device_ || !sprite.image) return {};
  CachedTexture* cached = RasterFor(sprite, pixelSize);
  if (!cached) return {};
  cached->lastUsedFrame = frame_;
  if (uv) {
    const glm::vec2 whole(sprite.image->naturalSize());
    *uv = {sprite.rect.x / whole.x, sprite.rect.y / whole.y, sprite.rect.w / whole.x, sprite.rect.h / whole.y};
  }
  return cached->texture;
}

RenderSystem::CachedTexture* RenderSystem::RasterFor(const Sprite& sprite, glm::vec2 pixels) {
  const SpriteImage& image = *sprite.image;
  const glm::vec2 natural = sprite.naturalSize();
  if (!image.isVector() || natural.x <= 0 || natural.y <= 0) return Raster(sprite, 0, 1);
  const glm::vec2 whole(image.naturalSize());
  const float scale = std::max(pixels.x / natural.x, pixels.y / natural.y);
  int bucket = BucketFor(scale);
  while (bucket > -4 && std::max(whole.x, whole.y) * std::exp2(static_cast<float>(bucket)) > kMaxTextureSide) --bucket;
  const float bucketScale = std::exp2(static_cast<float>(bucket));
  // A size that holds gets a raster of its own, so that it is copied rather than scaled
  // (which in software costs several times as much): the raster of its bucket stretched to it
  // once, a few a frame.
  const glm::ivec2 want(std::lround(pixels.x), std::lround(pixels.y));
  const bool bucketFits = std::abs(natural.x * bucketScale - want.x) <= 1 && std::abs(natural.y * bucketScale - want.y) <= 1;
  const glm::ivec2 wholeWant(std::lround(whole.x * want.x / natural.x), std::lround(whole.y * want.y / natural.y));
  if (bucketFits || want.x <= 0 || want.y <= 0 || want.x >= 8192 || want.y >= 8192 ||
      std::max(wholeWant.x, wholeWant.y) > kMaxTextureSide)
    return Raster(sprite, bucket, bucketScale);
  const int exactKey = kExactKeys + want.x * 8192 + want.y;
  if (collecting_) {
    // Ahead of the frame, the size that will hold gets its own raster straight away.
    int from = 0;
    CachedTexture* passing = Passing(sprite, bucket, bucketScale, &from);
    const bool wanted = textures_.contains({&image, exactKey}) || std::any_of(prepared_.begin(), prepared_.end(), [&](const ExactCopy& job) {
                          return job.key == exactKey && job.image.lock() == sprite.image;
                        });
    if (from >= bucket && !wanted) prepared_.push_back({sprite.image, exactKey, from, wholeWant, {}});
    return passing;
  }
  Asked& asked = asked_[{&image, want.x, want.y}];
  if (asked.last < frame_ - 1) asked.since = frame_;
  asked.last = frame_;
  if (auto it = textures_.find({&image, exactKey}); it != textures_.end() && !it->second.image.expired()) return &it->second;
  int from = 0;
  CachedTexture* passing = Passing(sprite, bucket, bucketScale, &from);
  // A smaller raster stretched up would come out blurred.
  const bool queued = std::any_of(exact_.begin(), exact_.end(), [&](const ExactCopy& job) {
    return job.image.lock() == sprite.image && job.key == exactKey;
  });
  if (passing && from >= bucket && frame_ - asked.since >= kSteadyFrames && !queued)
    exact_.push_back({sprite.image, exactKey, from, wholeWant, {&image, want.x, want.y}});
  return passing;
}

void RenderSystem::MakeExactCopies() {
  int budget = kCopyPixels;
  while (budget > 0 && !exact_.empty()) {
    const ExactCopy job = exact_.front();
    exact_.erase(exact_.begin());
    const auto asked = asked_.find(job.asked);
    if (asked == asked_.end() || asked->second.last != frame_) continue;
    MakeExactCopy(job);
    budget -= job.size.x * job.size.y;
  }
}

void RenderSystem::MakePreparedCopies() {
  int budget = kCopyPixels;
  std::erase_if(prepared_, [&](const ExactCopy& job) {
    const std::shared_ptr<const SpriteImage> image = job.image.lock();
    if (!image) return true;
    if (budget <= 0 || !textures_.contains({image.get(), job.from})) return false;  // its source is on its way
    MakeExactCopy(job);
    budget -= job.size.x * job.size.y;
    return true;
  });
}

void RenderSystem::MakeExactCopy(const ExactCopy& job) {
  const std::shared_ptr<const SpriteImage> image = job.image.lock();
  if (!image) return;
  const auto from = textures_.find({image.get(), job.from});
  if (from == textures_.end() || from->second.image.expired()) return;
  const TextureId copy = device_->CreateTargetTexture(job.size);
  if (!copy) return;
  device_->BeginTarget(copy, Color{0, 0, 0, 0});
  const RectF whole{0, 0, static_cast<float>(job.size.x), static_cast<float>(job.size.y)};
  device_->DrawTexture(from->second.texture, whole, Color::White(), {0, 0, 1, 1}, BlendMode::Opaque);
  device_->EndTarget();
  if (auto it = textures_.find({image.get(), job.key}); it != textures_.end()) device_->DestroyTexture(it->second.texture);
  textures_.insert_or_assign({image.get(), job.key}, CachedTexture{image, copy, frame_});
}

RenderSystem::CachedTexture* RenderSystem::Passing(const Sprite& sprite, int bucket, float scale, int* key) {
  // A raster of the next bucket either way will do for a size that may not last.
  for (int step : {0, -1, 1})
    if (auto it = textures_.find({sprite.image.get(), bucket + step}); it != textures_.end() && !it->second.image.expired()) {
      if (key) *key = bucket + step;
      return &it->second;
    }
  if (key) *key = bucket;
  return Raster(sprite, bucket, scale);
}

RenderSystem::CachedTexture* RenderSystem::Raster(const Sprite& sprite, int key, float scale) {
  const SpriteImage& image = *sprite.image;
  auto it = textures_.find({&image, key});
  if (it != textures_.end() && !it->second.image.expired()) return &it->second;
  if (collecting_ && image.isVector()) {
      if (wanted_.insert({&image, key}).second) worker_->Submit({sprite.image, key, scale});
    return nullptr;
  }
  if (it != textures_.end()) device_->DestroyTexture(it->second.texture);
  glm::ivec2 size;
  const std::vector<uint8_t> pixels = image.Rasterize(scale, &size);
  if (pixels.empty()) return nullptr;
  // The cache holds the image weakly: a key's address may be reused once the image is gone.
  std::shared_ptr<const SpriteImage> owner = sprite.image;
  const CachedTexture cached{owner, device_->CreateTexture(size.x, size.y, pixels.data()), frame_};
  return &textures_.insert_or_assign({&image, key}, cached).first->second;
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
