#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace rw {

class Rigidbody2D;

// Jaws on the floor: snap shut on the first creature or hero that steps in.
class SteelTrap : public Behaviour {
 public:
  Ref<GameObject> onImage;
  Ref<GameObject> offImage;
  bool isTrigger = false;  // sprung on a real victim

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  Ref<Rigidbody2D> body_;
};

}  // namespace rw
