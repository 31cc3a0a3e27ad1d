#pragma once
#include "engine/core/component.h"

namespace rw {

// On a body that is not the hero's, marks the node that thrown weapons lodge in.
class SpineBody : public Behaviour {
 public:
  Ref<Transform> bodyNode;

  void Fields(FieldVisitor& v) override;
  Transform* GetSpineNode() const { return bodyNode.Get(); }
};

}  // namespace rw
