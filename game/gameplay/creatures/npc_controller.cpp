/*
 * Feeds a state machine with what the creature sees and touches. Update casts the rays, lets a
 * sighting switch the state, then steps the machine, whose states aim through AimAtSight;
 * FixedUpdate steps its physics and starts the Attack routine while seeTarget holds. Contacts may
 * switch the state and are then passed on to it. rayHit, seeLeft and seeRight are shared with the
 * states, so sensing has to come before stepping.
 */
#include "game/gameplay/creatures/npc_controller.h"

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/physics_2d.h"

namespace rw {

RW_REGISTER_COMPONENT(NPCController);

using FSM::StateType;

void NPCController::Fields(FieldVisitor& v) {
  Creature::Fields(v);
  v("initialState", initialState);
  v("m_npcStates", m_npcStates);
  v("shootForce", shootForce);
  v("leftPos", leftPos);
  v("rightPos", rightPos);
  v("patrolSpeed", patrolSpeed);
  v("isColliderTurn", isColliderTurn);
  v("isPointTurn", isPointTurn);
  v("IgnoreTag", IgnoreTag);
  v("isChangeInitialState", isChangeInitialState);
  v("seeLeft", seeLeft);
  v("seeRight", seeRight);
}

// The machine is built at the first activation only; later ones resume it. Either way the creature
// starts again from initialState.
void NPCController::OnEnable() {
  if (m_StateManager) {
    m_StateManager->Resume();
  } else {
    // A vector of derived pointers does not convert to one of base pointers, hence the copy. It
    // lives only to the end of this block, so the manager must not hold on to its address.
    const std::vector<std::shared_ptr<FSM::StateBaseConfigure>> list(m_npcStates.begin(), m_npcStates.end());
    m_StateManager = std::make_unique<FSM::StateManager>(world().time(), &list);
  }
  ChangeState(initialState);
}

void NPCController::Update() {
  if (!isAlive) return;
  onLand = CheckLanding();
  // In the air or after eating, the machine's frame step is skipped as well, and the sight flags
  // keep their last values.
  if (!onLand || isEatFood) return;
  const uint64_t sight = SightMaskIgnoring({LayerName, "Dead", "Rope"});
  seeLeft = seeRight = false;
  const glm::vec2 from = rayPoint ? glm::vec2(rayPoint->position()) : glm::vec2(transform().position());
  rayHit = Physics2D::Raycast(world(), from, {1, 0}, kSightLength, sight);
  if (rayHit) DetectSwitchingConditions(seeRight);
  // The left cast is skipped after a sighting on the right, so rayHit still holds the hit that
  // AimAtSight will use.
  if (!seeRight) {
    rayHit = Physics2D::Raycast(world(), from, {-1, 0}, kSightLength, sight);
    if (rayHit) DetectSwitchingConditions(seeLeft);
  }
  m_StateManager->StepFrame();
  seeTarget = seeLeft || seeRight;
}

void NPCController::DetectSwitchingConditions(bool& side) {
  const StateType current = CurrentStateType();
  // Sight cannot interrupt eating or a jump, and the side flag then stays false.
  if (current == StateType::NPC_STATE_EAT || current == StateType::NPC_STATE_JUMP) return;
  StateType next;
  if (SeesFood(rayHit))
    next = StateType::NPC_STATE_CHASE_FOOD;
  else if (SeesPrey(rayHit))
    next = StateType::NPC_STATE_ATTACK;
  else
    return;
  side = true;
  ChangeState(next);
}

void NPCController::FixedUpdate() {
  if (m_StateManager) m_StateManager->StepPhysics();
  // isEatFood is tested here because Update no longer refreshes seeTarget after a meal, and an old
  // true value would keep starting attacks.
  if (seeTarget && onLand && isAlive && !isEatFood)
    StartRoutine(Attack());
  else if (GetBool(AnimRun))
    SetBool(AnimRun, false);
}

void NPCController::OnCollisionEnter2D(const Collision2D& collision) {
  if (GameObject* other = collision.gameObject.Get()) {
    // The switch is requested before the contact is forwarded; the other way round, the old state
    // would get the touch.
    if (other->tag == "Spring")
      ChangeState(StateType::NPC_STATE_JUMP);
    else if (CanKill(other->tag))
      ChangeState(StateType::NPC_STATE_ATTACK);
    else if (other->tag == "Food")
      ChangeState(StateType::NPC_STATE_EAT);
  }
  if (m_StateManager) m_StateManager->ContactEnter(collision);
}

void NPCController::OnTriggerEnter2D(Collider2D& other) {
  if (other.CompareTag("Spring")) ChangeState(StateType::NPC_STATE_JUMP);
  if (m_StateManager) m_StateManager->TriggerEnter(other);
}

void NPCController::Kill() {
  if (isAlive && m_StateManager) ChangeState(StateType::NPC_STATE_DEAD);
}

bool NPCController::CheckLanding() const {
  const float d = GroundDistance(kLandingRadius);
  return d > 0 && d < kLandedBelow;
}

void NPCController::ChangeState(StateType type) {
  // The game object goes first in the arguments because NPCState::StateEnter finds its controller
  // through it.
  if (m_StateManager) m_StateManager->ChangeState(type, {&gameObject()});
}

StateType NPCController::CurrentStateType() const {
  return m_StateManager ? m_StateManager->currentStateType : StateType::NONE;
}

StateType NPCController::ReturnState() const {
  return isChangeInitialState ? initialState : StateType::NPC_STATE_IDLE;
}

bool NPCController::AimAtSight(bool accepted) {
  if (!accepted || !(seeRight || seeLeft)) return false;
  moveDir = {seeRight ? 1.f : -1.f, 0};
  Face(seeRight);
  targetRB = rayHit.rigidbody;
  return true;
}

void NPCController::ReturnAfter(float seconds) { StartRoutine(ReturnLater(seconds)); }

Routine NPCController::ReturnLater(float seconds) {
  co_await WaitForSeconds(seconds);
  // The target is read after the wait, so a change to initialState in the meantime counts.
  ChangeState(ReturnState());
}

Routine NPCController::AfterThrow() {
  co_await WaitForSecondsRealtime(kReturnDelay);
  ChangeState(ReturnState());
}

}  // namespace rw
