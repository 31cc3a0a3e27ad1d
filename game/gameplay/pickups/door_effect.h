#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace rw {

// The door's welcome: a double pulse a second after the level opens, then the area's effect.
class DoorEffect : public Behaviour {
 public:
  // Doors stand by the screen's edge under their gem indicator: the pulse grows the door a little,
  // away from its outer bottom corner, so it neither leaves the screen nor covers the indicator.
  static constexpr float kPulseScale = 1.15f;

  Ref<GameObject> effect1;
  Ref<GameObject> effect2;
  Ref<GameObject> effect3;
  Ref<GameObject> door3;
  bool isStartPlay = false;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  // Shows the effect of the current area ("2", "3"; anything else the first).
  void StartEffect();

 private:
  void Pulse();
  // Half the width of the door's picture (its "Frame"), in the door's own units.
  float HalfWidth() const;
};

}  // namespace rw
