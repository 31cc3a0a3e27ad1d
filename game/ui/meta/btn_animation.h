#pragma once
#include "engine/core/component.h"
#include "engine/tween/sequence.h"

namespace rw {

// A button that pulses three times, rests 1.5 s and starts again, while it is shown.
class BtnAnimation : public Behaviour {
 public:
  Sequence btnSeq;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace rw
