#pragma once
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace rw {

class Image;

// The circle mask of the opening and the area transition: dark outside a circle that opens or
// closes around a point (canvas units from the image's pivot).
class StartCircle : public Behaviour {
 public:
  Ref<Image> img;

  static constexpr float kOpenRadius = 1500;

  void Fields(FieldVisitor& v) override;
  void Awake() override;

  // Opens from radius 0 to 1500 over `duration` seconds (default easing).
  void CircleLight(glm::vec3 center, float duration);
  // Closes from radius 1500 to 0 over `duration` seconds, linear.
  void CircleDark(glm::vec3 center, float duration);

 private:
  void Animate(glm::vec3 center, float from, float to, float duration, bool linear);
};

}  // namespace rw
