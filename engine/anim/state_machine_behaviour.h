#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace rw {

class Animator;

struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0;  // keeps growing past 1 for a looping clip
  float length = 0;          // seconds of the state's clip
  bool loop = false;
  bool IsName(std::string_view n) const { return name == n; }
};

// Code attached to a controller state by name ("behaviours": ["JumpCallback"]); each animator
// gets its own instances. Register with RW_REGISTER_STATE_BEHAVIOUR(T) in the type's .cpp.
class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) {}
  virtual void OnStateExit(Animator&, const AnimatorStateInfo&) {}

  using Factory = std::unique_ptr<StateMachineBehaviour> (*)();
  static bool Register(std::string name, Factory factory);
  static std::unique_ptr<StateMachineBehaviour> Create(std::string_view name);
  static bool Has(std::string_view name);
};

// Components on the animator's object that implement this hear every state change
// (after the state's own behaviours).
class IAnimatorStateListener {
 public:
  virtual ~IAnimatorStateListener() = default;
  virtual void OnAnimatorStateEnter(Animator&, const AnimatorStateInfo&) {}
  virtual void OnAnimatorStateExit(Animator&, const AnimatorStateInfo&) {}
};

}  // namespace rw

#define RW_REGISTER_STATE_BEHAVIOUR(T)                                                    \
  static const bool kStateBehaviour##T [[maybe_unused]] = ::rw::StateMachineBehaviour::Register( \
      #T, [] { return std::unique_ptr<::rw::StateMachineBehaviour>(new T()); })
