#pragma once
#include "engine/core/component.h"

namespace rw {

// Carries whatever stands on it: touching objects ride as its children until they leave.
class FloatingFloor : public Behaviour {
 public:
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnCollisionExit2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;

 private:
  void Carry(GameObject* rider);
  void Drop(GameObject* rider);
};

}  // namespace rw
