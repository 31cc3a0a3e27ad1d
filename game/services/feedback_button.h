#pragma once
#include "game/services/tz_button.h"

namespace rw {

// A review link that is never shown: it hides itself whenever it is activated.
class FeedbackButton : public TZButton {
 public:
  void OnEnable() override;
  void OnClick() override;
};

}  // namespace rw
