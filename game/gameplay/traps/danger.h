#pragma once
#include "engine/core/component.h"

namespace rw {

// Blades and spikes: kill on every touch, through the trigger, the solid shape or both.
class Danger : public Behaviour {
 public:
  enum class Mode { Trigger = 0, Collider = 1, Both = 2 };

  Mode mode = Mode::Both;

  void Fields(FieldVisitor& v) override;
  void Methods(MethodTable& m) override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void DisableCollision();
};

}  // namespace rw
