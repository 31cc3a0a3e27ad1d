#pragma once
#include "engine/tween/animation_curve.h"
#include "game/gameplay/pickups/gem.h"

namespace rw {

// The purple gem: turns its target about its own z axis.
class Amethyst final : public Gem {
 public:
  float angle = 90;  // degrees, added to the current turn
  float speed = 1;   // seconds the turn takes
  AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);

  GemType gemType() const override { return GemType::Amethyst; }
  void Trigger(Transform& trigger) override;
  void Fields(FieldVisitor& v) override;
};

}  // namespace rw
