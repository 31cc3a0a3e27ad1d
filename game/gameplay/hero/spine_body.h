#pragma once
#include "engine/core/component.h"

namespace rw {

// Names the node where flying weapons stick into a body other than the hero.
class SpineBody : public Behaviour {
 public:
  Ref<Transform> bodyNode;

  void Fields(FieldVisitor& v) override;
  Transform* GetSpineNode() const { return bodyNode.Get(); }
};

}  // namespace rw
