#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip_player.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/component.h"

namespace rw {

class AnimatorController;
struct AnimatorTransition;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Runs an AnimatorController on its object's hierarchy in the frame's animation phase: takes at
// most one transition a frame (any-state transitions first, then the current state's, in order),
// calls state exit then enter callbacks, plays the state's clip and fires its events.
class Animator final : public Behaviour {
 public:
  std::shared_ptr<AnimatorController> controller;
  float speed = 1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  void Fields(FieldVisitor& v) override;
  void Awake() override;

  // Unknown names log a warning and change nothing.
  void SetBool(std::string_view name, bool value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  bool GetBool(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  float GetFloat(std::string_view name) const;

  // Jumps to a state now (exit and enter callbacks run); false for an unknown state.
  bool Play(std::string_view state, float normalizedTime = 0);
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  bool HasState(std::string_view state) const;
  // Replaces the controller; the default state is entered on the next tick.
  void SetController(std::shared_ptr<AnimatorController> c);

  // One step of `seconds` (the animation phase calls this).
  void Tick(float seconds);

 private:
  int Param(std::string_view name, const char* call) const;
  // A transition of the controller with its names looked up once.
  struct Route {
    const AnimatorTransition* transition;
    int to;
    std::vector<int> parameters;  // of its conditions, in order; -1 for a name that is not there
  };
  Route RouteOf(const AnimatorTransition& t) const;
  bool ConditionsHold(const Route& route) const;
  void EnterState(int state, float normalizedTime);
  void ExitState();
  void ResetParameters();

  std::vector<float> values_;
  int state_ = -1;
  ClipPlayer player_;
  std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours_;
  std::shared_ptr<AnimatorController> bound_;
  std::vector<Route> anyStateRoutes_;
  std::vector<std::vector<Route>> routesFrom_;  // by source state
};

}  // namespace rw
