#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace rw {

class Rigidbody2D;

// Spikes that hand the hero its loss: hanging ones fall when it walks below, floor ones pop up.
class SpikeTrap : public Behaviour {
 public:
  static constexpr float kRayLength = 20;
  static constexpr float kPopHeight = 0.3f;
  static constexpr float kPopSeconds = 0.2f;

  Ref<Rigidbody2D> thisRigidbody;
  Ref<Transform> spike;
  bool isTop = false;
  bool isBottom = false;

  void Fields(FieldVisitor& v) override;
  void Update() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  void Touch(GameObject& other);
};

}  // namespace rw
