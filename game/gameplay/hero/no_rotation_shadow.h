#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"

namespace rw {

// Keeps a shadow under its source at the offset it started with, upright or turning along.
class NoRotationShadow : public Behaviour {
 public:
  Ref<Transform> m_shadowSrc;
  bool isStopRotate = false;
  glm::quat m_rotation{1, 0, 0, 0};
  glm::vec3 m_deltaPos{0};

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;
};

}  // namespace rw
