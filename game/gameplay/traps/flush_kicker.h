#pragma once
#include "engine/core/component.h"

namespace rw {

// A falling object that opens hydrants (and presses tap buttons) it hits.
class FlushKicker : public Behaviour {
 public:
  enum class Mode { Trigger = 0, Collider = 1, Both = 2 };
  static constexpr float kFreezeDelay = 1;

  Mode mode = Mode::Collider;
  bool deactivateOnGround = false;
  bool disableCollisionOnGround = false;
  bool destroyOnGround = false;
  bool active = true;

  void Fields(FieldVisitor& v) override;
  void Methods(MethodTable& m) override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
};

}  // namespace rw
