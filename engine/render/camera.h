#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace rw {

class Sprite;

enum class CameraClearFlags { SolidColor, Skybox };
// How the view follows a screen of another shape: Height keeps `orthographicSize` as half the
// visible height whatever the width; Width keeps the width the reference screen shows.
enum class CameraFit { Height, Width };

// An orthographic view of the x-y plane, looking down -z (only the position of its transform counts).
// Screen points are pixels of the drawable, origin top-left, y down (as Input reports them).
class Camera final : public Behaviour {
 public:
  float orthographicSize = 5;
  bool orthographic = true;
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  std::shared_ptr<Sprite> backgroundSprite;  // the "sky": covers the view when clearFlags is Skybox
  CameraFit fit = CameraFit::Height;
  glm::vec2 referenceResolution{750, 1334};
  // Draws only into the rectangles of CameraView widgets, never as the main view.
  bool targetView = false;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;

  // The screen this camera draws to; the render system sets it every frame.
  int pixelWidth() const { return pixelSize_.x; }
  int pixelHeight() const { return pixelSize_.y; }
  float aspect() const { return static_cast<float>(pixelSize_.x) / pixelSize_.y; }
  void SetPixelSize(glm::ivec2 size);
  // Top-left of the drawn rectangle on the screen (non-zero for a camera drawn into a widget).
  void SetPixelOffset(glm::vec2 offset) { pixelOffset_ = offset; }

  // Half the visible height in world units, after the fit rule.
  float halfHeight() const;
  // Screen pixels per world unit.
  float pixelsPerUnit() const { return pixelSize_.y / (2 * halfHeight()); }
  // z of a screen point is the distance in front of the camera.
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  glm::vec2 WorldToScreen(glm::vec2 world) const;

  // The camera the world is drawn from: enabled and not a view target, tagged "MainCamera" first,
  // else the first such one.
  static Camera* main(const World& world);

 private:
  glm::ivec2 pixelSize_{750, 1334};
  glm::vec2 pixelOffset_{0};
};

}  // namespace rw
