#pragma once
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace rw {

// Pressed by a falling kicker; the tap listens.
class WaterTapButton : public Behaviour {
 public:
  Event<> TapTrigEvent;

  void OnCollisionEnter2D(const Collision2D& collision) override;
};

}  // namespace rw
