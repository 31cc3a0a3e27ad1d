#pragma once
#include "engine/core/component.h"

namespace rw {

// Marks a debugging control (the level-jump button, the frame-rate label): shown only in a run
// started with --debug.
class DebugOnly : public Behaviour {
 public:
  static inline bool debugRun = false;

  void OnEnable() override;
};

}  // namespace rw
