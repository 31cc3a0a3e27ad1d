#pragma once
#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace rw {

// The visible jet: its picture is cut off where the water meets something, and the splash sits there.
// m_StartPos is the jet's far end and m_EndPos its nozzle, so 1 - d1/d0 is the shown share from the nozzle.
class WaterStream : public Behaviour {
 public:
  Ref<Transform> m_ParticleSystem;
  Ref<Transform> m_StartPos;
  Ref<Transform> m_EndPos;
  glm::vec2 direction{1, 0};
  float force = 10;

  void Fields(FieldVisitor& v) override;
  // Moves the splash to pos.x (it keeps its height) and cuts the jet's picture there.
  void UpdateStream(glm::vec2 pos);
};

}  // namespace rw
