/*
 * Makes AttackEvent callable by name, which raises attackEvent for its subscribers.
 */
#include "game/gameplay/creatures/attack_animator_event.h"

#include "engine/assets/field_codec.h"

namespace rw {

RW_REGISTER_COMPONENT(AttackAnimatorEvent);

void AttackAnimatorEvent::Methods(MethodTable& m) {
  m("AttackEvent", [this] { AttackEvent(); });
}

}  // namespace rw
