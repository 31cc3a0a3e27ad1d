/*
 * Loads state graphs and resolves the names in them. LoadController reads the fields, then checks
 * in an order where later steps lean on earlier ones: states exist and are unique, the default
 * state resolves, parameters are unique, and both transition lists refer to known states and
 * parameters. A failed check throws AssetError with the place in the JSON. Animator builds its
 * tables with the same StateIndex and ParameterIndex lookups and enters the default state without
 * checking its index, so it depends on these checks.
 */
#include "engine/anim/animator_controller.h"

#include "engine/anim/animation_clip.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/assets/codecs.h"

namespace rw {

RW_ENUM_NAMES(AnimatorParameterType, "Bool", "Trigger", "Int", "Float");
RW_ENUM_NAMES(ConditionMode, "If", "IfNot", "Equals", "NotEqual", "Greater", "Less");

void AnimatorParameter::Fields(FieldVisitor& v) {
  v("name", name);
  v("type", type);
  v("default", defaultValue);
}

void AnimatorCondition::Fields(FieldVisitor& v) {
  v("parameter", parameter);
  v("mode", mode);
  v("threshold", threshold);
}

void AnimatorTransition::Fields(FieldVisitor& v) {
  v("from", from);
  v("to", to);
  v("conditions", conditions);
  v("hasExitTime", hasExitTime);
  v("exitTime", exitTime);
  v("duration", duration);
  v("canTransitionToSelf", canTransitionToSelf);
}

void AnimatorState::Fields(FieldVisitor& v) {
  v("name", name);
  v("clip", clip);
  v("speed", speed);
  v("behaviours", behaviours);
}

void AnimatorController::Fields(FieldVisitor& v) {
  v("parameters", parameters);
  v("defaultState", defaultState);
  v("states", states);
  v("transitions", transitions);
  v("anyStateTransitions", anyStateTransitions);
}

// The first match wins, and the loader uses that to find duplicates.
int AnimatorController::StateIndex(std::string_view name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::ParameterIndex(std::string_view name) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

namespace {

void CheckTransitions(const AnimatorController& c, const std::vector<AnimatorTransition>& list, const char* key,
                      const std::string& path, bool any) {
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string at = std::string("/") + key + "/" + std::to_string(i);
    const AnimatorTransition& t = list[i];
    // An any-state transition has no source to resolve, so its from is left unread.
    if (!any && c.StateIndex(t.from) < 0) throw AssetError(path, at + "/from", "no state named \"" + t.from + "\"");
    if (c.StateIndex(t.to) < 0) throw AssetError(path, at + "/to", "no state named \"" + t.to + "\"");
    for (size_t k = 0; k < t.conditions.size(); ++k) {
      const AnimatorCondition& cond = t.conditions[k];
      const int p = c.ParameterIndex(cond.parameter);
      const std::string where = at + "/conditions/" + std::to_string(k);
      if (p < 0) throw AssetError(path, where + "/parameter", "no parameter named \"" + cond.parameter + "\"");
      const auto type = c.parameters[p].type;
      // Animator stores every parameter as a float, so a mismatched mode would run without
      // complaint. This catches it on load: Greater on a Trigger has flag true and flagMode false
      // and is rejected, as is If on an Int.
      const bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
      const bool flagMode = cond.mode == ConditionMode::If || cond.mode == ConditionMode::IfNot;
      if (flag != flagMode)
        throw AssetError(path, where + "/mode",
                         flag ? "a bool or trigger takes If or IfNot" : "a number takes Equals, NotEqual, Greater or Less");
    }
  }
}

std::shared_ptr<void> LoadController(Assets& assets, const std::string& path) {
  auto c = std::make_shared<AnimatorController>();
  ReadAssetFields(assets, path, [&](FieldVisitor& v) { c->Fields(v); });
  if (c->states.empty()) throw AssetError(path, "/states", "a controller needs at least one state");
  for (size_t i = 0; i < c->states.size(); ++i) {
    const std::string at = "/states/" + std::to_string(i);
    // With states Idle, Run, Idle the third name resolves to index 0 instead of 2, which marks it
    // as a duplicate.
    if (c->StateIndex(c->states[i].name) != static_cast<int>(i))
      throw AssetError(path, at + "/name", "state names must be unique and not empty");
    // Animator skips a behaviour it can't create, so a misspelt name has to be caught here.
    for (size_t b = 0; b < c->states[i].behaviours.size(); ++b)
      if (!StateMachineBehaviour::Has(c->states[i].behaviours[b]))
        throw AssetError(path, at + "/behaviours/" + std::to_string(b),
                         "no state behaviour type named \"" + c->states[i].behaviours[b] + "\"");
  }
  // Must follow the check for an empty list, since front() needs a state.
  if (c->defaultState.empty()) c->defaultState = c->states.front().name;
  if (c->StateIndex(c->defaultState) < 0)
    throw AssetError(path, "/defaultState", "no state named \"" + c->defaultState + "\"");
  for (size_t i = 0; i < c->parameters.size(); ++i)
    if (c->ParameterIndex(c->parameters[i].name) != static_cast<int>(i))
      throw AssetError(path, "/parameters/" + std::to_string(i) + "/name", "parameter names must be unique and not empty");
  CheckTransitions(*c, c->transitions, "transitions", path, false);
  CheckTransitions(*c, c->anyStateTransitions, "anyStateTransitions", path, true);
  return c;
}

// Registration happens as this constant is initialised; the comma expression makes its value true.
const bool kControllerLoader [[maybe_unused]] =
    (Assets::RegisterLoader(typeid(AnimatorController), {".json"}, &LoadController), true);

}  // namespace
}  // namespace rw
