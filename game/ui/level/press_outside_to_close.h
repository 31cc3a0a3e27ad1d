#pragma once
#include "engine/core/component.h"

namespace rw {

class Button;

// On the dimmed backdrop of a panel: a press outside the panel's card acts as its close button.
class PressOutsideToClose : public Behaviour {
 public:
  Ref<Button> closeButton;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
};

}  // namespace rw
