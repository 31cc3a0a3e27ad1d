/*
 * Exposes the state type as a configuration's one authored field.
 */
#include "game/gameplay/creatures/fsm/state_base_configure.h"

#include "engine/assets/field_codec.h"

namespace FSM {

void StateBaseConfigure::Fields(rw::FieldVisitor& v) { v("stateType", stateType); }

}  // namespace FSM
