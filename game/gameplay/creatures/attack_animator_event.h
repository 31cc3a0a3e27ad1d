#pragma once
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace rw {

// On a creature's animated body: the strike frame of its attack clip calls AttackEvent.
class AttackAnimatorEvent : public Behaviour {
 public:
  Event<> attackEvent;  // registrations accumulate

  void Methods(MethodTable& m) override;
  void AttackEvent() { attackEvent.Raise(); }
};

}  // namespace rw
