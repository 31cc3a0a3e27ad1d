#pragma once
#include <memory>

namespace FSM {

class StateBase;
class StateBaseConfigure;
class StateManager;

// Makes the state object of a configuration's type.
class StateFactory {
 public:
  // Null for no configuration or a type without a state class (anything outside 101 to 107).
  static std::unique_ptr<StateBase> CreateState(StateManager& stateManager,
                                                std::shared_ptr<StateBaseConfigure> baseConfigure);
};

}  // namespace FSM
