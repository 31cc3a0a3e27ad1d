#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/world_phases.h"
#include "engine/render/dirty_rect_device.h"
#include "engine/render/render_device.h"
#include "engine/render/static_layer.h"

namespace rw {

class World;
class Sprite;
class SpriteImage;
class Camera;
class GameObject;
class RasterWorker;

// Draws the world into an attached device once a frame: the main camera's background, then
// every enabled Renderer sorted by sorting layer (project.json order), order in layer and
// creation order, then the overlays (the UI) in their order.
//
//   auto& rs = world.system<RenderSystem>();
//   rs.Attach(&device);                                   // installs the render phase
//   int id = rs.AddOverlay(100, [](RenderSystem& rs) { rs.device()->DrawTriangles(...); });
//   rs.DrawSprite(*sprite, {x, y, w, h}, tint);           // inside an overlay: screen pixels
class RenderSystem final : public WorldSystem, public RenderPhase {
 public:
  using OverlayDrawer = std::function<void(RenderSystem&)>;

  explicit RenderSystem(World& world);
  ~RenderSystem() override;

  // Draws into `device` from the next frame on; null detaches. The device must outlive the
  // attachment; textures made for it are released on detach.
  void Attach(RenderDevice* device);
  // What drawing goes through while attached: the attached device, behind the frame's
  // comparison with the last one (only what changed reaches the device).
  RenderDevice* device() const { return device_; }
  // Counts attachments, so that a drawer keeping textures knows when they went with a device.
  int attachment() const { return attachment_; }
  // Screen pixels drawn in the last frame.
  double redrawnLastFrame() const { return frameDevice_ ? frameDevice_->redrawnLastFrame() : 0; }
  World& world() const { return world_; }

  // Draws one frame now (World::Frame calls this after the end of the frame).
  void Render(World& world) override;

  // The scene that comes next (a name under scenes/ or a scene file). The next time the screen
  // is covered whole (a loading fade at its darkest), the pictures its first frame would make
  // are rasterised away from the frame, so that frame makes none. Nothing happens without a device.
  void Prepare(std::string scene);
  // Whether a scene asked for by Prepare is still to be looked at or its rasters are still coming.
  bool preparing() const { return !preparing_.empty() || !wanted_.empty() || !prepared_.empty(); }

  // Called after the world's drawers: lowest order first, equal orders in the order added.
  int AddOverlay(int order, OverlayDrawer draw);
  void RemoveOverlay(int id);

  // The texture holding `sprite` rasterised for about `pixelSize` screen pixels (cached per size
  // bucket), and the sprite's rectangle inside it in uv. Null texture when there is no device.
  TextureId SpriteTexture(const Sprite& sprite, glm::vec2 pixelSize, RectF* uv);
  // Draws a sprite stretched over a screen rectangle, colour multiplied by `tint`.
  void DrawSprite(const Sprite& sprite, const RectF& rect, Color tint = Color::White());
  // A soft white disc (particles, glows).
  TextureId SoftDotTexture();

  // The camera the world is drawn from: the enabled Camera tagged "MainCamera", else the first enabled one.
  Camera* mainCamera() const;
  // Drawers drawn in the last frame.
  int drawnLastFrame() const { return drawnLastFrame_; }
  // Of the main camera's, the ones at the back that came from the cached picture of the unchanged world.
  int cachedLastFrame() const { return static_cast<int>(staticLayer_.cachedItems()); }
  // The world's drawers as `camera` sees them, onto the device (a camera view calls it mid-frame).
  void DrawWorld(Camera& camera);

 private:
  // With `layer`, the unchanged back of the picture comes from (and goes to) its texture.
  void DrawWorld(Camera& camera, StaticLayer* layer);
  void DrawSky(Camera& camera, RenderDevice& onto);
  void ReleaseTextures();
  // Builds `scene` dormant beside the world, draws it nowhere to learn which rasters it wants,
  // hands those to the worker, and takes the scene down again.
  void Preview(const std::string& scene);
  void CollectWanted(const std::vector<GameObject*>& roots);
  // Finished rasters of the worker go into the cache.
  void TakePrepared();

  struct Overlay {
    int id;
    int order;
    OverlayDrawer draw;
  };
  struct CachedTexture {
    std::weak_ptr<const SpriteImage> image;
    TextureId texture;
    int lastUsedFrame;
  };
  // A size a picture has been asked for, frame after frame since `since`.
  struct Asked {
    int since = 0;
    int last = -2;
  };
  // A raster wanted at a size that held: the bucket's raster stretched once to that size by
  // the device (a blit, rather than rasterising mid-level), a few a frame.
  struct ExactCopy {
    std::weak_ptr<const SpriteImage> image;
    int key = 0, from = 0;  // its cache key, and the key of the raster it is copied from
    glm::ivec2 size{0};
    std::tuple<const SpriteImage*, int, int> asked;  // dropped once the size is no longer asked for
  };
  // The cached raster of `sprite` for `pixels`: the one of that very size once the size has held
  // a while and it has been made, else the one of its size bucket.
  CachedTexture* RasterFor(const Sprite& sprite, glm::vec2 pixels);
  // For a size that may change: a raster of about that size there is already, else bucket's;
  // `key` receives its cache key.
  CachedTexture* Passing(const Sprite& sprite, int bucket, float scale, int* key = nullptr);
  // Made at `scale` (its natural size for a bitmap).
  CachedTexture* Raster(const Sprite& sprite, int key, float scale);
  // Makes the next few of the exact rasters wanted.
  void MakeExactCopies();
  // Makes the next few of those a preview wants whose bucket's raster is there.
  void MakePreparedCopies();
  void MakeExactCopy(const ExactCopy& job);

  World& world_;
  RenderDevice* attached_ = nullptr;
  std::unique_ptr<DirtyRectDevice> frameDevice_;
  RenderDevice* device_ = nullptr;  // frameDevice_ while attached
  int attachment_ = 0;
  std::vector<Overlay> overlays_;
  int nextOverlayId_ = 1;
  // By image and size bucket, or by image and exact width (a key past the buckets).
  std::map<std::pair<const SpriteImage*, int>, CachedTexture> textures_;
  std::map<std::tuple<const SpriteImage*, int, int>, Asked> asked_;
  std::vector<ExactCopy> exact_;
  std::vector<ExactCopy> prepared_;  // exact rasters a preview wants, made while the screen is covered
  TextureId softDot_;
  StaticLayer staticLayer_;
  std::string preparing_;  // the scene to preview while the screen is covered
  bool collecting_ = false;  // rasters asked for go to the worker (during a preview)
  std::unique_ptr<RasterWorker> worker_;
  std::set<std::pair<const SpriteImage*, int>> wanted_;  // handed to the worker, not back yet
  int frame_ = 0;
  int drawnLastFrame_ = 0;
};

}  // namespace rw
