#pragma once
#include "engine/core/component.h"
#include "game/core/game_interfaces.h"

namespace rw {

// Forwards the trigger events of a rope's end to the object that handles them.
class TrigLink : public Behaviour, public ITrigerInterface {
 public:
  Ref<GameObject> trigParent;

  void Fields(FieldVisitor& v) override;
  void Trigger() override;

 private:
  bool relaying_ = false;  // a relay that leads back to itself stops instead of recursing
};

}  // namespace rw
