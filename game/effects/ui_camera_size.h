#pragma once
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/component.h"

namespace rw {

class Camera;

// The safe areas of two notched phones (normalised x, y, width, height), kept with the UI
// camera for reference; the desktop window has no notch, so nothing is applied.
class UICameraSize : public Behaviour {
 public:
  Ref<Camera> m_camera;
  float m_width = 750;
  float M_height = 1334;
  std::vector<glm::vec4> NSA_iPhoneX{{0, 0.04187192f, 1, 0.9039409f}, {0.054187194f, 0.056f, 0.89162564f, 0.944f}};
  std::vector<glm::vec4> NSA_iPhoneXsMax{{0, 0.03794643f, 1, 0.9129464f},
                                         {0.04910714f, 0.050724637f, 0.90178573f, 0.9492754f}};

  void Fields(FieldVisitor& v) override;
};

}  // namespace rw
