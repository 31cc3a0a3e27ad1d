#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

namespace rw {

class AnimationClip;

enum class AnimatorParameterType { Bool, Trigger, Int, Float };
enum class ConditionMode { If, IfNot, Equals, NotEqual, Greater, Less };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultValue = 0;  // bools and triggers: non-zero is set
  void Fields(FieldVisitor& v);
};

struct AnimatorCondition {
  std::string parameter;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0;
  void Fields(FieldVisitor& v);
};

// `from` is a state name, or empty in the any-state list. Changes are instant (duration is
// read and not blended).
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;  // normalised time of the source state
  float duration = 0;
  bool canTransitionToSelf = false;  // any-state transitions only
  void Fields(FieldVisitor& v);
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<AnimationClip> clip;  // may be empty: the state holds still
  float speed = 1;
  std::vector<std::string> behaviours;  // StateMachineBehaviour type names
  void Fields(FieldVisitor& v);
};

// A state graph, a JSON asset:
//   { "parameters": [ {"name": "Move", "type": "Bool"}, {"name": "Jump", "type": "Trigger"} ],
//     "defaultState": "Idle",
//     "states": [ {"name": "Idle", "clip": {"asset": "anim/idle"}, "behaviours": ["LandCallback"]} ],
//     "transitions": [ {"from": "Idle", "to": "Run", "conditions": [{"parameter": "Move", "mode": "If"}]} ],
//     "anyStateTransitions": [ {"to": "Die", "conditions": [{"parameter": "Die", "mode": "If"}]} ] }
// Names are checked on load.
class AnimatorController {
 public:
  std::vector<AnimatorParameter> parameters;
  std::string defaultState;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::vector<AnimatorTransition> anyStateTransitions;

  void Fields(FieldVisitor& v);
  int StateIndex(std::string_view name) const;
  int ParameterIndex(std::string_view name) const;
};

}  // namespace rw
