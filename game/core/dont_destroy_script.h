#pragma once
#include "engine/core/component.h"

namespace rw {

// Keeps its (root) object alive across scene loads from its first activation on.
class DontDestroyScript : public Behaviour {
 public:
  void Awake() override;
};

}  // namespace rw
