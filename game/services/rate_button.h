#pragma once
#include "game/services/tz_button.h"

namespace rw {

// Opens the rating prompt.
class RateButton : public TZButton {
 public:
  Ref<GameObject> panel;  // the EvaluatePanel's object

  void Fields(FieldVisitor& v) override;
  void OnClick() override;
};

}  // namespace rw
