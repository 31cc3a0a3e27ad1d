#pragma once
#include <glm/vec2.hpp>
#include <string>

#include "engine/core/component.h"

namespace rw {

// Scrolls a texture of the object's shared material; every drawer of that material scrolls along.
class PDT_ScrollingUVs : public Behaviour {
 public:
  glm::vec2 uvAnimationRate{1, 0};  // texture widths per second
  std::string textureName = "_Distort";
  glm::vec2 uvOffset{0, 0};

  void Fields(FieldVisitor& v) override;
  void LateUpdate() override;
};

}  // namespace rw
