#include "game/services/privacy_policy_button.h"

#include "engine/assets/codecs.h"
#include "engine/core/game_object.h"
#include "engine/base/log.h"
#include "game/services/tamzor_utils.h"

namespace rw {

RW_REGISTER_COMPONENT(PrivacyPolicyButton);

void PrivacyPolicyButton::Awake() {
  // Its own first-activation step replaces the base's, so it binds its click itself.
  BindClick();
  if (!TamzorUtils::On(TamzorOnlineParam::PrivacySwitch)) gameObject().SetActive(false);
}

void PrivacyPolicyButton::OnClick() {
  Log::Debug("Privacy button clicked");
  TamzorUtils::OpenPrivacyURL();
}

}  // namespace rw
