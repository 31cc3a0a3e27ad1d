#include "game/gameplay/traps/rotate.h"

#include "engine/assets/field_codec.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody_2d.h"

namespace rw {

RW_REGISTER_COMPONENT(Rotate);

void Rotate::Fields(FieldVisitor& v) {
  v("speed", speed);
  v("NeedTrig", NeedTrig);
}

void Rotate::FixedUpdate() {
  if (NeedTrig && !trigged) return;
  const float step = speed * time().fixedDeltaTime;
  // A body turns through physics so that what it carries is pushed, not teleported through.
  if (auto* body = GetComponent<Rigidbody2D>(); body && body->simulated())
    body->MoveRotation(body->rotation() + step);
  else
    transform().Rotate({0, 0, step});
}

}  // namespace rw
