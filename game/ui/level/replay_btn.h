#pragma once
#include "engine/core/component.h"

namespace rw {

class Button;

// The win screen's "Replay": plays the player's kept win of the level just won, and is shown
// only when one is kept.
class ReplayBtn : public Behaviour {
 public:
  Ref<Button> button;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;

  // Plays the kept replay; false (logged) when there is none or it does not read.
  bool PlayReplay();
};

}  // namespace rw
