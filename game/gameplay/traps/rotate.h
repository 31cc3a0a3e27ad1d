#pragma once
#include "engine/core/component.h"
#include "game/core/game_interfaces.h"

namespace rw {

// Turns its object about z at `speed` degrees a second, at once or once triggered.
class Rotate : public Behaviour, public ITrigerInterface {
 public:
  float speed = 40;
  bool NeedTrig = false;
  bool trigged = false;

  void Fields(FieldVisitor& v) override;
  void FixedUpdate() override;
  void Trigger() override { trigged = true; }
};

}  // namespace rw
