#pragma once
#include "engine/core/component.h"

namespace rw {

class ParticleSystem;

// Turns a particle effect a random way about the chosen axes each time a burst has run out,
// so the next burst leaves in a new direction.
class randomParticleRotation : public Behaviour {
 public:
  bool x = false, y = false, z = false;
  Ref<ParticleSystem> ps;

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;
};

}  // namespace rw
