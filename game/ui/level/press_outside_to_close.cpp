/*
 * Makes its object pressable and passes each press on to the panel's own close button, so both
 * ways of closing run the same handlers.
 */
#include "game/ui/level/press_outside_to_close.h"

#include "engine/assets/field_codec.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"

namespace rw {

RW_REGISTER_COMPONENT(PressOutsideToClose);

void PressOutsideToClose::Fields(FieldVisitor& v) { v("closeButton", closeButton); }

void PressOutsideToClose::Awake() {
  Button* backdrop = GetComponent<Button>();
  // A Button already on the object is reused.
  if (!backdrop) backdrop = &gameObject().AddComponent<Button>();
  Ref<PressOutsideToClose> self(this);
  backdrop->onClick.Subscribe([self] {
    if (self && self->closeButton) self->closeButton->Press();
  });
}

}  // namespace rw
