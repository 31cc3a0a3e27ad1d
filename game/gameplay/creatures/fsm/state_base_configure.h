#pragma once
#include "game/gameplay/creatures/fsm/state_type.h"

namespace rw {
class FieldVisitor;
}

namespace FSM {

// One authored state: which state type to make. Tuning lives on the owner, not here.
class StateBaseConfigure {
 public:
  virtual ~StateBaseConfigure() = default;
  StateType stateType = StateType::NONE;

  void Fields(rw::FieldVisitor& v);
};

}  // namespace FSM
