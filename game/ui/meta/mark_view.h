#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace rw {

// A dot on a button while some collection has a piece waiting to be revealed.
class MarkView : public Behaviour {
 public:
  Ref<GameObject> mark;

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
};

}  // namespace rw
