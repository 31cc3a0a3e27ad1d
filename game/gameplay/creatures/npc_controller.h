#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/gameplay/creatures/creature.h"
#include "game/gameplay/creatures/fsm/npc_state_configure.h"
#include "game/gameplay/creatures/fsm/state_manager.h"

namespace rw {

// A creature driven by a state machine: it looks both ways every frame, switches on what it
// sees and touches, and runs at or throws at its target.
class NPCController : public Creature {
 public:
  static constexpr float kLandingRadius = 0.2f;
  static constexpr float kReturnDelay = 0.5f;  // after a kill (game time) or a throw (real time)

  FSM::StateType initialState = FSM::StateType::NPC_STATE_IDLE;
  std::vector<std::shared_ptr<FSM::NPCStateConfigure>> m_npcStates;
  Ref<Transform> leftPos, rightPos;  // patrol limits, optional
  float patrolSpeed = 1;             // units per second
  bool isColliderTurn = true;
  bool isPointTurn = true;
  std::vector<std::string> IgnoreTag;
  bool isChangeInitialState = true;

  std::unique_ptr<FSM::StateManager> m_StateManager;
  bool seeLeft = false, seeRight = false;

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Collider2D& other) override;

  void Kill() override;
  bool CheckLanding() const;
  // Switches with this creature as the state's argument; ignored without a machine.
  void ChangeState(FSM::StateType type);
  FSM::StateType CurrentStateType() const;
  // The state to go back to after an attack.
  FSM::StateType ReturnState() const;
  // Faces and aims at this frame's sighting (right first) when `accepted`; false when nothing was.
  bool AimAtSight(bool accepted);
  // Waits `seconds` of game time, then goes back to ReturnState().
  void ReturnAfter(float seconds);

 protected:
  Routine AfterThrow() override;

 private:
  void DetectSwitchingConditions(bool& side);
  Routine ReturnLater(float seconds);
};

}  // namespace rw
