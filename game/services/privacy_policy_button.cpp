#include "game/services/privacy_policy_button.h"

#include "engine/assets/field_codec.h"
#include "engine/core/game_object.h"
#include "engine/base/log.h"
#include "game/services/tamzor_utils.h"

namespace rw {

RW_REGISTER_COMPONENT(PrivacyPolicyButton);

void PrivacyPolicyButton::Awake() {
  // Overriding Awake skips the button base's, which would have bound the click.
  BindClick();
  if (!TamzorUtils::On(TamzorOnlineParam::PrivacySwitch)) gameObject().SetActive(false);
}

void PrivacyPolicyButton::OnClick() {
  Log::Debug("Privacy button clicked");
  TamzorUtils::OpenPrivacyURL();
}

}  // namespace rw
