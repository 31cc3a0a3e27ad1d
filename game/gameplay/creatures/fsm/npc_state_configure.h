#pragma once
#include "game/gameplay/creatures/fsm/state_base_configure.h"

namespace FSM {

// The asset type of creature states (data/ScriptableObject/NPCState/).
class NPCStateConfigure : public StateBaseConfigure {};

}  // namespace FSM
