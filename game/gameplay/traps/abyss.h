#pragma once
#include "engine/core/component.h"

namespace rw {

// A pit: the hero dies on touching its floor.
class Abyss : public Behaviour {
 public:
  void OnCollisionEnter2D(const Collision2D& collision) override;
};

}  // namespace rw
