#pragma once
#include "engine/tween/animation_curve.h"
#include "game/gameplay/pickups/gem.h"

namespace rw {

// The blue gem: slides its target along one axis.
class Sapphire final : public Gem {
 public:
  enum class MoveType { Horizontal = 0, Vertical = 1 };

  MoveType loopType = MoveType::Horizontal;
  float distance = 0;
  Ref<Transform> targetPoint;  // when set, the move ends at its x (or y) whatever distance says
  float speed = 1;             // seconds the move takes
  AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);

  GemType gemType() const override { return GemType::Sapphire; }
  void Trigger(Transform& trigger) override;
  void Fields(FieldVisitor& v) override;
};

}  // namespace rw
