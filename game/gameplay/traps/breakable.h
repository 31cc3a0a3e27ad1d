#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/core/game_interfaces.h"

namespace rw {

// A board that breaks in two when something heavy or explosive reaches it.
class Breakable : public Behaviour, public IKillInterface {
 public:
  Ref<GameObject> leftBoard;  // halves with non-dynamic bodies until the break
  Ref<GameObject> rightBoard;

  void Fields(FieldVisitor& v) override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void Kill() override;

 private:
  Routine Gragmentation();
};

}  // namespace rw
