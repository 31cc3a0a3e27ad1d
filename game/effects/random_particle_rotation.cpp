/*
 * Once the particle system found in Start is no longer alive, Update adds a random turn to the
 * object's current rotation.
 */
#include "game/effects/random_particle_rotation.h"

#include "engine/assets/field_codec.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"

namespace rw {

RW_REGISTER_COMPONENT(randomParticleRotation);

void randomParticleRotation::Fields(FieldVisitor& v) {
  v("x", x);
  v("y", y);
  v("z", z);
}

void randomParticleRotation::Start() { ps.Reset(GetComponent<ParticleSystem>()); }

void randomParticleRotation::Update() {
  if (!ps || ps->IsAlive(true)) return;
  // An axis that is switched off draws no number, so the flags also decide which draws the later
  // axes get.
  auto turn = [](bool on) { return on ? Random::Range(0.f, 360.f) : 0.f; };
  // Drawn in x, y, z order so a seeded run repeats.
  const float ax = turn(x), ay = turn(y), az = turn(z);
  transform().Rotate({ax, ay, az});
}

}  // namespace rw
