#pragma once
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace rw {

class RopeEndObj;

// A sliding hook: each time it enters a ring that carries a RopeEndObj, it ties a new rope to it.
class SliderEnd : public Behaviour {
 public:
  Ref<GameObject> hookObjj;  // the hook's visual
  bool createNewRope = false;
  bool IsHookActive = false;  // the visual is shown at the start

  static constexpr float kDelay = 0.3f;

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  Routine DelayCreateRope(Ref<RopeEndObj> end);
};

}  // namespace rw
