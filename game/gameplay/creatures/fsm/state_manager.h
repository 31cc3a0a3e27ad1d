#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "game/gameplay/creatures/fsm/state_base.h"
#include "game/gameplay/creatures/fsm/state_type.h"

namespace rw {
struct Time;
}

namespace FSM {

// A finite-state machine that its owner drives: it forwards the frame step, the physics step
// and contacts to the current state and keeps the state's running time on its own clock.
class StateManager {
 public:
  using Creator = std::function<std::unique_ptr<StateBase>(StateManager&, std::shared_ptr<StateBaseConfigure>)>;

  // Builds one state per configured type (the first of a type wins; a repeat is logged), made by
  // `create` (the factory unless told). A null list gives an empty machine. `clock` supplies
  // the frame's delta time.
  StateManager(const rw::Time& clock, const std::vector<std::shared_ptr<StateBaseConfigure>>* configures,
               const Creator& create = {});
  ~StateManager();
  StateManager(const StateManager&) = delete;
  StateManager& operator=(const StateManager&) = delete;

  StateType currentStateType = StateType::NONE;

  // Advances the clock by the frame's delta time (also while paused), then updates the state.
  void StepFrame();
  // Not gated by the pause; the time passed is the frame clock's.
  void StepPhysics();
  void ContactEnter(const rw::Collision2D& contact);
  void TriggerEnter(rw::Collider2D& collider);

  StateBase* GetCurrentState() const { return currentState_; }
  // Ignored for the current type or a type without a key.
  void ChangeState(StateType nextState, const StateArgs& objs = {});
  // Also ends and re-enters the current type, restarting its running time.
  void ForceChangeState(StateType nextState, const StateArgs& objs = {});
  void Pause();
  void Resume();
  // Ends the machine for good: no StateEnd, no keys, paused.
  void Destroy();

  float currentTime() const { return currentTime_; }
  bool paused() const { return paused_; }
  float pauseTime() const { return pauseTime_; }
  float lastStateStartTime() const { return lastStateStartTime_; }
  float RunningTime() const { return currentTime_ - lastStateStartTime_; }
  bool HasState(StateType type) const { return stateMap_.contains(type); }

 private:
  void Switch(StateType nextState, const StateArgs& objs);

  const rw::Time& clock_;
  float currentTime_ = 0;
  StateBase* currentState_ = nullptr;
  bool paused_ = false;
  float pauseTime_ = 0;
  float lastStateStartTime_ = 0;
  std::map<StateType, std::unique_ptr<StateBase>> stateMap_;  // a key may hold no state
  // Destroy may be called from inside a state's own hook: its object must outlive that call.
  std::vector<std::unique_ptr<StateBase>> retired_;
};

}  // namespace FSM
