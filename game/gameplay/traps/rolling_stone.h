#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace rw {

class Rigidbody2D;

// A boulder: kills what it rolls into fast enough, never what it leaves behind.
class RollingStone : public Behaviour {
 public:
  static constexpr float kMaxKillAngle = 100;  // degrees between its way and the touched point

  Ref<Rigidbody2D> m_RB2d;
  float MinKillVelocity = 0.02f;  // squared speed

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
};

}  // namespace rw
