#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace rw {

// The door's welcome: a double pulse a second after the level opens, then the area's effect.
class DoorEffect : public Behaviour {
 public:
  Ref<GameObject> effect1;
  Ref<GameObject> effect2;
  Ref<GameObject> effect3;
  Ref<GameObject> door3;
  bool isStartPlay = false;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  // Shows the effect of the current area ("2", "3"; anything else the first).
  void StartEffect();
};

}  // namespace rw
