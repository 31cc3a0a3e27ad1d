#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace rw {

class CircleCollider2D;

// One of a pair of vortex portals: swallows a Transporter in a shrinking spiral and lets it
// out at `another`.
class TransitionChildTrigger : public Behaviour {
 public:
  static constexpr float kSwallowSeconds = 2;
  static constexpr float kCarryDelay = 0.1f;
  static constexpr float kGrowSeconds = 0.5f;

  Ref<TransitionChildTrigger> another;
  Ref<CircleCollider2D> cc;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;

  glm::vec3 Center() const;
  // The 17 points of the inward spiral around the centre, in world space.
  std::vector<glm::vec3> SpiralPath() const;
};

}  // namespace rw
