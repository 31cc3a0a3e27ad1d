#pragma once
#include <memory>
#include <vector>

namespace rw {
class Collider2D;
class GameObject;
struct Collision2D;
}  // namespace rw

namespace FSM {

class StateManager;
class StateBaseConfigure;

// What the caller of a switch hands to the state it enters (creatures pass their own object).
using StateArgs = std::vector<rw::GameObject*>;

// One state of a machine. Every hook does nothing here; times are seconds since the state
// became current, pauses excluded.
class StateBase {
 public:
  explicit StateBase(StateManager& machine) : stateMachine(machine) {}
  virtual ~StateBase() = default;
  StateBase(const StateBase&) = delete;
  StateBase& operator=(const StateBase&) = delete;

  StateManager& stateMachine;  // the owner; it outlives its states
  std::shared_ptr<StateBaseConfigure> stateConfigure;

  virtual void StateEnter(const StateArgs& /*objs*/) {}
  virtual void StateUpdate(float /*currentStateTime*/) {}
  virtual void StatePhysicsUpdate(float /*currentStateTime*/) {}
  virtual void StateEnd(float /*currentStateTime*/) {}
  virtual void StateContactEnter(const rw::Collision2D& /*contact*/) {}
  virtual void StateTriggerEnter(rw::Collider2D& /*collider*/) {}
};

}  // namespace FSM
