#pragma once
#include "engine/core/component.h"

namespace rw {

class Button;

// Ends the game when its authored button is clicked.
class quitButton : public Behaviour {
 public:
  Ref<Button> button;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void quit();
};

}  // namespace rw
