/*
 * Runs one state at a time out of a map filled by the constructor. StepFrame alone advances the
 * clock; the physics step reads the same running time, which is the clock minus the start recorded
 * by Switch. Both change calls end in Switch, and only ChangeState filters out the current type.
 */
#include "game/gameplay/creatures/fsm/state_manager.h"

#include "engine/base/log.h"
#include "engine/core/time.h"
#include "game/gameplay/creatures/fsm/state_base_configure.h"
#include "game/gameplay/creatures/fsm/state_factory.h"

namespace FSM {

StateManager::StateManager(const rw::Time& clock, const std::vector<std::shared_ptr<StateBaseConfigure>>* configures,
                           const Creator& create)
    : clock_(clock) {
  if (!configures) return;
  for (const std::shared_ptr<StateBaseConfigure>& entry : *configures) {
    if (!entry) continue;
    if (stateMap_.contains(entry->stateType)) {
      rw::Log::Error("不能在一个物体上配置具有相同状态类型的状态！state:{}", StateTypeName(entry->stateType));
      continue;
    }
    // A null result is stored as well, so the key exists and switching to it leaves the machine
    // without a current state.
    stateMap_[entry->stateType] = create ? create(*this, entry) : StateFactory::CreateState(*this, entry);
  }
}

StateManager::~StateManager() = default;

void StateManager::StepFrame() {
  currentTime_ += clock_.deltaTime;
  if (!paused_ && currentState_) currentState_->StateUpdate(RunningTime());
}

void StateManager::StepPhysics() {
  if (currentState_) currentState_->StatePhysicsUpdate(RunningTime());
}

void StateManager::ContactEnter(const rw::Collision2D& contact) {
  if (currentState_) currentState_->StateContactEnter(contact);
}

void StateManager::TriggerEnter(rw::Collider2D& collider) {
  if (currentState_) currentState_->StateTriggerEnter(collider);
}

void StateManager::ChangeState(StateType nextState, const StateArgs& objs) {
  if (currentStateType == nextState && currentState_) return;
  Switch(nextState, objs);
}

void StateManager::ForceChangeState(StateType nextState, const StateArgs& objs) { Switch(nextState, objs); }

void StateManager::Switch(StateType nextState, const StateArgs& objs) {
  const auto it = stateMap_.find(nextState);
  if (it == stateMap_.end()) return;
  // The old state must end before the start time is reset, or it would be handed a running time of
  // 0.
  if (currentState_) currentState_->StateEnd(RunningTime());
  lastStateStartTime_ = currentTime_;
  currentState_ = it->second.get();
  currentStateType = nextState;
  if (currentState_) currentState_->StateEnter(objs);
}

void StateManager::Pause() {
  if (paused_) return;
  paused_ = true;
  pauseTime_ = currentTime_;
}

void StateManager::Resume() {
  if (!paused_) return;
  paused_ = false;
  // Moves the start forward by the length of the pause: started at 2, paused at 5 and resumed at
  // 9, it becomes 6, and the running time is 3 again.
  lastStateStartTime_ += currentTime_ - pauseTime_;
}

void StateManager::Destroy() {
  currentState_ = nullptr;
  currentStateType = StateType::NONE;
  Pause();
  for (auto& [type, state] : stateMap_) retired_.push_back(std::move(state));
  stateMap_.clear();
  lastStateStartTime_ = 0;
  pauseTime_ = 0;
}

}  // namespace FSM
