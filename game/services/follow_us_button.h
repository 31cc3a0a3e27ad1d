#pragma once
#include "game/services/tz_button.h"

namespace rw {

// Opens the follow-us invitation.
class FollowUsButton : public TZButton {
 public:
  void OnClick() override;
};

}  // namespace rw
