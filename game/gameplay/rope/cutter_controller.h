#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/collider_2d.h"  // RaycastHit2D holds Ref<Collider2D>
#include "engine/physics/raycast_hit_2d.h"

namespace rw {

class Camera;
class Rigidbody2D;
class TargetController;

// Swipe cutting: while the pointer is down the cutter tracks it. Each physics step sweeps a circle
// (radius 0.3) from where the pointer was at the previous step to where it is now, so a fast swipe
// misses nothing; every rope link the sweep touches is handed to its rope's Cut.
class CutterController : public Behaviour {
 public:
  Ref<Rigidbody2D> cutterRB;
  bool isCutting = false;
  Ref<Camera> mainCamera;
  glm::vec3 lastMousePoint{0};
  std::vector<RaycastHit2D> raycastHits;

  static constexpr float kRadius = 0.3f;
  static constexpr float kTapRadius = 0.15f;  // world units around a tap that count as under the finger

  void Fields(FieldVisitor& v) override;
  void Update() override;
  void FixedUpdate() override;

 private:
  glm::vec3 PointerWorldPoint();
  void HandleHit(const RaycastHit2D& hit);
  // Tap to cut: the one link nearest the finger, when one is under it.
  void CutUnderFinger(glm::vec2 at);
  void HideGuide();

  Ref<TargetController> hero_;
  bool sweepHit_ = false;
};

}  // namespace rw
