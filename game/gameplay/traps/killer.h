#pragma once
#include "engine/core/component.h"

namespace rw {

// Kills whatever it bumps into, every time; through its trigger it kills only once.
class Killer : public Behaviour {
 public:
  static constexpr float kFreezeDelay = 1;

  bool deactivateOnGround = false;
  bool disableCollisionOnGround = false;
  bool destroyOnGround = false;
  bool active = true;

  void Fields(FieldVisitor& v) override;
  void Methods(MethodTable& m) override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Collider2D& other) override;
  // Collider off, body kinematic and still.
  void DisableCollision();
};

}  // namespace rw
