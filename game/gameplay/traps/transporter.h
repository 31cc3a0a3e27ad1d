#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace rw {

class Collider2D;

// Marks an object that portals may carry; `transported` keeps the partner portal from taking it
// straight back.
class Transporter : public Behaviour {
 public:
  bool transported = false;
  bool inTransit = false;  // from being swallowed until grown back at the partner
  Ref<Collider2D> collider2D;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;
  void SetTrigger(bool value);
};

}  // namespace rw
