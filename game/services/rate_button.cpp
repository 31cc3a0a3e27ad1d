/*
 * A click activates the assigned panel object; with no panel assigned the click does nothing.
 */
#include "game/services/rate_button.h"

#include "engine/assets/field_codec.h"
#include "engine/core/game_object.h"

namespace rw {

RW_REGISTER_COMPONENT(RateButton);

void RateButton::Fields(FieldVisitor& v) { v("panel", panel); }

void RateButton::OnClick() {
  if (panel) panel->SetActive(true);
}

}  // namespace rw
