#pragma once
#include "engine/core/component.h"

namespace rw {

// Smothers oil and fills in water pools it reaches; optionally goes inert on the floor.
class SandBag : public Behaviour {
 public:
  static constexpr float kFreezeDelay = 1;

  bool deactivateOnGround = false;
  bool disableCollisionOnGround = false;
  bool destroyOnGround = false;

  void Fields(FieldVisitor& v) override;
  void Methods(MethodTable& m) override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnCollisionEnter2D(const Collision2D& collision) override;

 private:
  void Fill(GameObject& other);
};

}  // namespace rw
