#pragma once
#include "engine/core/component.h"

namespace rw {

// The same mark as AndroidHide, for objects of the Chinese builds.
class AndroidCNHide : public Behaviour {
 public:
  void OnEnable() override;
};

}  // namespace rw
