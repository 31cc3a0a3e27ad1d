#pragma once
#include "game/services/tz_button.h"

namespace rw {

// The privacy-policy link, shown only while the remote "PrivacySwitch" is on.
class PrivacyPolicyButton : public TZButton {
 public:
  void Awake() override;
  void OnClick() override;
};

}  // namespace rw
