#pragma once
#include "engine/core/component.h"

namespace rw {

class Button;

// Marks a screen or popup that the Esc key closes, by pressing its close (or cancel) button.
class BackKeyClose : public Behaviour {
 public:
  Ref<Button> button;

  void Fields(FieldVisitor& v) override;
  // Presses the button; false when there is none to press.
  bool Close();
};

}  // namespace rw
