#pragma once
#include "engine/core/component.h"

namespace rw {

// Makes a fallen object inert a second after each floor contact.
class DeactiveOnGround : public Behaviour {
 public:
  static constexpr float kFreezeDelay = 1;

  bool disableCollisionOnGround = false;

  void Fields(FieldVisitor& v) override;
  void Methods(MethodTable& m) override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
};

}  // namespace rw
