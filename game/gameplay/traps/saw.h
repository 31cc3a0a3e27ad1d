#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace rw {

class MoveLoop;

// A saw held by hinges on `Link`: once any of them loses its body it runs along its MoveLoop.
class Saw : public Behaviour {
 public:
  Ref<GameObject> Link;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

 private:
  Ref<MoveLoop> loop_;
};

}  // namespace rw
