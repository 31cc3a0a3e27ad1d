#pragma once
#include "engine/core/component.h"
#include "game/core/game_interfaces.h"

namespace rw {

// Passes a rope end's trigger on to another object.
class TrigLink : public Behaviour, public ITrigerInterface {
 public:
  Ref<GameObject> trigParent;

  void Fields(FieldVisitor& v) override;
  void Trigger() override;

 private:
  bool relaying_ = false;  // a relay that leads back to itself stops instead of recursing
};

}  // namespace rw
