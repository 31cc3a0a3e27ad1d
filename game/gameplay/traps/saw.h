#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace rw {

class HingeJoint2D;
class MoveLoop;

// A saw held by hinges on `Link`: once any of them loses its body it runs along its MoveLoop.
class Saw : public Behaviour {
 public:
  Ref<GameObject> Link;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

 private:
  std::vector<Ref<HingeJoint2D>> hinges_;
  Ref<MoveLoop> loop_;
};

}  // namespace rw
