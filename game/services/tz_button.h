#pragma once
#include "engine/core/component.h"

namespace rw {

class Button;

// The service package's button base: binds the click of the Button on its object to OnClick
// when first activated.
class TZButton : public Behaviour {
 public:
  Ref<Button> button;

  void Awake() override;
  virtual void OnClick() = 0;

 protected:
  void BindClick();
};

}  // namespace rw
