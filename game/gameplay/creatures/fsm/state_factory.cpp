/*
 * Turns a configuration into a state object: Make picks the class from the type, then CreateState
 * attaches the configuration. The state receives its machine on construction but its configuration
 * only afterwards, so a state's constructor cannot read stateConfigure.
 */
#include "game/gameplay/creatures/fsm/state_factory.h"

#include "game/gameplay/creatures/fsm/state_base_configure.h"
#include "game/gameplay/creatures/npc_state_attack.h"
#include "game/gameplay/creatures/npc_state_chase_food.h"
#include "game/gameplay/creatures/npc_state_dead.h"
#include "game/gameplay/creatures/npc_state_eat.h"
#include "game/gameplay/creatures/npc_state_idle.h"
#include "game/gameplay/creatures/npc_state_jump.h"
#include "game/gameplay/creatures/npc_state_patrol.h"

namespace FSM {

namespace {
std::unique_ptr<StateBase> Make(StateManager& machine, StateType type) {
  switch (type) {
    case StateType::NPC_STATE_IDLE: return std::make_unique<rw::NPCStateIdle>(machine);
    case StateType::NPC_STATE_PATROL: return std::make_unique<rw::NPCStatePatrol>(machine);
    case StateType::NPC_STATE_ATTACK: return std::make_unique<rw::NPCStateAttack>(machine);
    case StateType::NPC_STATE_DEAD: return std::make_unique<rw::NPCStateDead>(machine);
    case StateType::NPC_STATE_CHASE_FOOD: return std::make_unique<rw::NPCStateChaseFood>(machine);
    case StateType::NPC_STATE_EAT: return std::make_unique<rw::NPCStateEat>(machine);
    case StateType::NPC_STATE_JUMP: return std::make_unique<rw::NPCStateJump>(machine);
    // NONE and the BEGIN and END markers end up here, as does a number that matches no state type.
    default: return nullptr;
  }
}
}  // namespace

std::unique_ptr<StateBase> StateFactory::CreateState(StateManager& stateManager,
                                                     std::shared_ptr<StateBaseConfigure> baseConfigure) {
  if (!baseConfigure) return nullptr;
  // The type has to be read before the next line moves the pointer away.
  std::unique_ptr<StateBase> state = Make(stateManager, baseConfigure->stateType);
  // Without a state the configuration is not attached to anything, and this function's share of it
  // is released on return.
  if (state) state->stateConfigure = std::move(baseConfigure);
  return state;
}

}  // namespace FSM
