#include "engine/render/camera.h"

#include <vector>

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"

namespace rw {

RW_ENUM_NAMES(CameraClearFlags, "SolidColor", "Skybox");
RW_ENUM_NAMES(CameraFit, "Height", "Width");
RW_REGISTER_COMPONENT(Camera);

namespace {

// The cameras of a world that have woken and not yet gone, in the order they woke: finding the
// main one looks at these instead of every object of the scene.
struct WokenCameras final : WorldSystem {
  explicit WokenCameras(World&) {}
  std::vector<Camera*> cameras;
};

// The first camera in the scene's order that is enabled and not a view target, tagged first.
Camera* SearchScene(const World& world) {
  Camera* first = nullptr;
  for (Camera* c : world.FindObjectsOfType<Camera>()) {
    if (!c->enabled() || c->targetView) continue;
    if (c->gameObject().CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

}  // namespace

void Camera::Fields(FieldVisitor& v) {
  v("orthographicSize", orthographicSize);
  v("orthographic", orthographic);
  v("clearFlags", clearFlags);
  v("backgroundColor", backgroundColor);
  v("backgroundSprite", backgroundSprite);
  v("fit", fit);
  v("referenceResolution", referenceResolution);
  v("targetView", targetView);
}

void Camera::SetPixelSize(glm::ivec2 size) { pixelSize_ = glm::max(size, glm::ivec2(1)); }

float Camera::halfHeight() const {
  const float size = std::max(orthographicSize, 1e-4f);
  if (fit == CameraFit::Height || referenceResolution.y <= 0) return size;
  return size * (referenceResolution.x / referenceResolution.y) / aspect();
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  const glm::vec3 eye = transform().position();
  const float ppu = pixelsPerUnit();
  const glm::vec2 p = glm::vec2(screen) - pixelOffset_;
  return {eye.x + (p.x - pixelSize_.x * 0.5f) / ppu, eye.y + (pixelSize_.y * 0.5f - p.y) / ppu,
          eye.z + screen.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const glm::vec3 eye = transform().position();
  return {glm::vec2(WorldToScreen(glm::vec2(world))), world.z - eye.z};
}

glm::vec2 Camera::WorldToScreen(glm::vec2 world) const {
  const glm::vec3 eye = transform().position();
  const float ppu = pixelsPerUnit();
  return pixelOffset_ + glm::vec2(pixelSize_.x * 0.5f + (world.x - eye.x) * ppu, pixelSize_.y * 0.5f - (world.y - eye.y) * ppu);
}

void Camera::Awake() { world().system<WokenCameras>().cameras.push_back(this); }

void Camera::OnDestroy() { std::erase(world().system<WokenCameras>().cameras, this); }

Camera* Camera::main(const World& world) {
  const WokenCameras* woken = world.findSystem<WokenCameras>();
  if (!woken) return nullptr;
  Camera *tagged = nullptr, *any = nullptr;
  int taggedCount = 0, anyCount = 0;
  for (Camera* c : woken->cameras) {
    if (!c->isActiveAndEnabled() || c->IsDestroying() || c->gameObject().IsDestroying() || c->targetView) continue;
    ++anyCount;
    if (!any) any = c;
    if (c->gameObject().CompareTag("MainCamera") && !taggedCount++) tagged = c;
  }
  if (taggedCount == 1) return tagged;
  if (taggedCount == 0 && anyCount <= 1) return any;
  return SearchScene(world);  // several to choose from: the scene's order decides
}

}  // namespace rw
