#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/component.h"
#include "game/meta/hint_plan.h"

namespace rw {

class LineRenderer;

// The first hint: a ghost hand that draws the solution's first swipe across the rope where it
// must be made, over and over until the player swipes. When the swipe must wait for "Go", a
// mark flashes on the Go button's place that long before each stroke.
class HintGhost : public Behaviour {
 public:
  Ref<GameObject> hand;
  Ref<GameObject> goMark;
  float pause = 0.6f;     // seconds between two strokes
  float goFlash = 0.4f;   // seconds the Go mark shows

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

  void Show(HintPlan plan);
  // The points drawn so far in this stroke (world), for tests and the trail.
  const std::vector<glm::vec3>& drawn() const;

 private:
  void Draw(double at);
  void PlaceGoMark();

  Ref<LineRenderer> trail_;  // on this object
  HintPlan plan_;
  double clock_ = 0;
};

}  // namespace rw
