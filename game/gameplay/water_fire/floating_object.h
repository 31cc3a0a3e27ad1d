#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace rw {

class Rigidbody2D;

// Rises in a water pool: lift against its weight and heavy drag while inside.
class FloatingObject : public Behaviour {
 public:
  static constexpr float kWaterDrag = 3;
  static constexpr float kAirDrag = 0.05f;
  static constexpr float kGravity = 9.8f;

  float UpGravityScale = 1.05f;  // lift over weight; above 1 it rises
  bool isInWater = false;
  Ref<Rigidbody2D> rb;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;
  void FixedUpdate() override;
};

}  // namespace rw
