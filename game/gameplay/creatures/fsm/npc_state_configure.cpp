/*
 * Registers NPCStateConfigure as an asset type, with no fields added here.
 */
#include "game/gameplay/creatures/fsm/npc_state_configure.h"

#include "engine/assets/field_codec.h"

namespace FSM {

RW_REGISTER_ASSET(NPCStateConfigure);

}  // namespace FSM
