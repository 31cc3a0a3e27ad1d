#pragma once
#include "engine/core/component.h"

namespace rw {

// A level object that a sliding hook may tie a new rope to.
class RopeEndObj : public Behaviour {
 public:
  Ref<Transform> ropeEnd;  // may be empty: the object itself is the end

  void Fields(FieldVisitor& v) override;
  Transform* GetRopeEnd() const;
};

}  // namespace rw
