#pragma once
#include "engine/core/component.h"

namespace rw {

// Marks an object that is never shown: it hides itself whenever it is activated.
class AndroidHide : public Behaviour {
 public:
  void OnEnable() override;
};

}  // namespace rw
