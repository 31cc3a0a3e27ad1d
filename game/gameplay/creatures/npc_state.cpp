#include "game/gameplay/creatures/npc_state.h"

#include "engine/core/game_object.h"
#include "game/gameplay/creatures/npc_controller.h"

namespace rw {

void NPCState::StateEnter(const FSM::StateArgs& objs) {
  controller = objs.empty() || !objs[0] ? nullptr : objs[0]->GetComponent<NPCController>();
}

}  // namespace rw
