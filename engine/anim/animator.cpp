/*
 * Steps a state graph and plays the current state's clip through one ClipPlayer. Parameters are
 * all held as floats in values_, indexed like the controller's parameter list, and transitions are
 * turned into Routes with their names resolved to indices. These tables belong to the controller
 * kept in bound_; parameter calls, Play and Tick compare it with controller and rebuild through
 * ResetParameters when they differ. Tick then advances the clip, looks for a ready route and goes
 * through ExitState and EnterState, as Play does.
 */
#include "engine/anim/animator.h"

#include <cmath>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/internal/animator_system.h"
#include "engine/assets/field_codec.h"
#include "engine/base/log.h"
#include "engine/core/world.h"

namespace rw {

RW_ENUM_NAMES(AnimatorUpdateMode, "Normal", "UnscaledTime");
RW_REGISTER_COMPONENT(Animator);

void Animator::Fields(FieldVisitor& v) {
  v("controller", controller);
  v("speed", speed);
  v("updateMode", updateMode);
}

void Animator::Awake() { world().system<AnimatorSystem>().Add(*this); }

void Animator::SetController(std::shared_ptr<AnimatorController> c) {
  controller = std::move(c);
  // Dropping bound_ forces a rebuild even when the same controller is set again, so parameters
  // return to their defaults.
  bound_.reset();
  state_ = -1;
}

void Animator::ResetParameters() {
  bound_ = controller;
  values_.clear();
  behaviours_.clear();
  anyStateRoutes_.clear();
  // One list for each state, so state_ can index it directly; behaviours_ below keeps the same
  // layout.
  routesFrom_.assign(controller ? controller->states.size() : 0, {});
  state_ = -1;
  if (!controller) return;
  for (const AnimatorParameter& p : controller->parameters) values_.push_back(p.defaultValue);
  for (const AnimatorTransition& t : controller->anyStateTransitions) anyStateRoutes_.push_back(RouteOf(t));
  // Grouping keeps the asset's order, which is the priority Tick gives to routes that are ready
  // together.
  for (const AnimatorTransition& t : controller->transitions)
    if (const int from = controller->StateIndex(t.from); from >= 0) routesFrom_[from].push_back(RouteOf(t));
  for (const AnimatorState& s : controller->states) {
    auto& list = behaviours_.emplace_back();
    for (const std::string& name : s.behaviours)
      if (auto b = StateMachineBehaviour::Create(name)) list.push_back(std::move(b));
  }
}

int Animator::Param(std::string_view name, const char* call) const {
  // Binding here lets a parameter be set before the first Tick without that Tick resetting it to
  // its default.
  if (bound_ != controller) const_cast<Animator*>(this)->ResetParameters();
  const int i = controller ? controller->ParameterIndex(name) : -1;
  if (i < 0) Log::Warning("Animator.{} on {}: no parameter named {}", call, gameObject().name, name);
  return i;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (int i = Param(name, "SetBool"); i >= 0) values_[i] = value ? 1.0f : 0.0f;
}
void Animator::SetTrigger(std::string_view name) {
  if (int i = Param(name, "SetTrigger"); i >= 0) values_[i] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
  if (int i = Param(name, "ResetTrigger"); i >= 0) values_[i] = 0;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (int i = Param(name, "SetInteger"); i >= 0) values_[i] = static_cast<float>(value);
}
void Animator::SetFloat(std::string_view name, float value) {
  if (int i = Param(name, "SetFloat"); i >= 0) values_[i] = value;
}
bool Animator::GetBool(std::string_view name) const {
  const int i = Param(name, "GetBool");
  return i >= 0 && values_[i] != 0;
}
int Animator::GetInteger(std::string_view name) const {
  const int i = Param(name, "GetInteger");
  // Rounds, so a value of 2.9999 stored by SetFloat reads as 3.
  return i >= 0 ? static_cast<int>(std::lround(values_[i])) : 0;
}
float Animator::GetFloat(std::string_view name) const {
  const int i = Param(name, "GetFloat");
  return i >= 0 ? values_[i] : 0;
}

bool Animator::HasState(std::string_view state) const { return controller && controller->StateIndex(state) >= 0; }

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
  AnimatorStateInfo info;
  if (!controller || state_ < 0) return info;
  info.name = controller->states[state_].name;
  info.normalizedTime = player_.normalizedTime();
  if (const AnimationClip* clip = player_.clip()) {
    info.length = clip->length;
    info.loop = clip->loop;
  }
  return info;
}

bool Animator::Play(std::string_view state, float normalizedTime) {
  if (bound_ != controller) ResetParameters();
  const int s = controller ? controller->StateIndex(state) : -1;
  if (s < 0) {
    Log::Warning("Animator.Play on {}: no state named {}", gameObject().name, state);
    return false;
  }
  ExitState();
  EnterState(s, normalizedTime);
  return true;
}

void Animator::ExitState() {
  if (state_ < 0) return;
  // Taken once before the callbacks, so behaviours and listeners are given the same snapshot of
  // the state being left.
  const AnimatorStateInfo info = GetCurrentAnimatorStateInfo();
  for (auto& b : behaviours_[state_]) b->OnStateExit(*this, info);
  for (auto* listener : gameObject().GetComponents<IAnimatorStateListener>()) listener->OnAnimatorStateExit(*this, info);
}

void Animator::EnterState(int s, float normalizedTime) {
  state_ = s;
  player_.Bind(gameObject(), controller->states[s].clip);
  // A start of 0.5 in a 2 second clip advances 1 second, which also fires the events up to there,
  // before the enter callbacks. At 0 nothing is advanced, and events at time 0 wait for the next
  // Advance.
  if (const AnimationClip* clip = player_.clip(); clip && normalizedTime > 0) player_.Advance(normalizedTime * clip->length);
  player_.Sample();
  const AnimatorStateInfo info = GetCurrentAnimatorStateInfo();
  for (auto& b : behaviours_[s]) b->OnStateEnter(*this, info);
  for (auto* listener : gameObject().GetComponents<IAnimatorStateListener>()) listener->OnAnimatorStateEnter(*this, info);
}

Animator::Route Animator::RouteOf(const AnimatorTransition& t) const {
  Route route{&t, controller->StateIndex(t.to), {}};
  for (const AnimatorCondition& c : t.conditions) route.parameters.push_back(controller->ParameterIndex(c.parameter));
  return route;
}

bool Animator::ConditionsHold(const Route& route) const {
  const auto& conditions = route.transition->conditions;
  for (size_t i = 0; i < conditions.size(); ++i) {
    const AnimatorCondition& c = conditions[i];
    // An unresolved parameter makes the route impossible, which also keeps -1 out of values_ here
    // and in Tick's trigger loop.
    if (route.parameters[i] < 0) return false;
    const float v = values_[route.parameters[i]];
    bool ok = false;
    switch (c.mode) {
      case ConditionMode::If: ok = v != 0; break;
      case ConditionMode::IfNot: ok = v == 0; break;
      case ConditionMode::Equals: ok = v == c.threshold; break;
      case ConditionMode::NotEqual: ok = v != c.threshold; break;
      case ConditionMode::Greater: ok = v > c.threshold; break;
      case ConditionMode::Less: ok = v < c.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::Tick(float seconds) {
  if (bound_ != controller) ResetParameters();
  if (!controller) return;
  // The default state is entered and then advanced by the same step.
  if (state_ < 0) EnterState(controller->StateIndex(controller->defaultState), 0);
  player_.Advance(seconds * speed * controller->states[state_].speed);
  // Advancing can deactivate or destroy this object through an m_IsActive curve or an event
  // receiver.
  if (IsDestroying() || !isActiveAndEnabled()) return;

  auto ready = [&](const Route& r) {
    const AnimatorTransition& t = *r.transition;
    // Normalised time isn't wrapped: at 3 seconds in a 2 second loop it is 1.5, so an exitTime
    // above 1 waits for later passes. The small tolerance absorbs rounding in the division.
    return ConditionsHold(r) && (!t.hasExitTime || player_.normalizedTime() >= t.exitTime - 1e-5f);
  };
  const Route* taken = nullptr;
  for (const Route& r : anyStateRoutes_)
    if ((r.transition->canTransitionToSelf || r.to != state_) && ready(r)) {
      taken = &r;
      break;
    }
  if (!taken)
    for (const Route& r : routesFrom_[state_])
      if (ready(r)) {
        taken = &r;
        break;
      }
  if (!taken) return;
  // The triggers a transition reads are used up by it.
  for (const int p : taken->parameters)
    if (controller->parameters[p].type == AnimatorParameterType::Trigger) values_[p] = 0;
  const int to = taken->to;
  // Triggers are already cleared here, so one set by an exit or enter callback stays set for a
  // later tick.
  ExitState();
  EnterState(to, 0);
}

}  // namespace rw
