#pragma once
#include "engine/core/ref.h"
#include "game/gameplay/creatures/fsm/state_base.h"

namespace rw {

class NPCController;

// A creature state: it learns its controller from the object handed to StateEnter.
class NPCState : public FSM::StateBase {
 public:
  using StateBase::StateBase;
  Ref<NPCController> controller;

  void StateEnter(const FSM::StateArgs& objs) override;
  // Contacts and trigger entries alike reach the state as a touch of the other object.
  void StateContactEnter(const Collision2D& contact) override;
  void StateTriggerEnter(Collider2D& collider) override;

 protected:
  virtual void OnTouch(GameObject& /*other*/) {}
};

}  // namespace rw
