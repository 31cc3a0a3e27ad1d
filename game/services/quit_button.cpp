/*
 * Quits through the platform when the button is clicked; the handler holds a Ref, so a click after
 * this component is gone does nothing.
 */
#include "game/services/quit_button.h"

#include "engine/assets/field_codec.h"
#include "engine/platform/platform.h"
#include "engine/ui/button.h"

namespace rw {

RW_REGISTER_COMPONENT(quitButton);

void quitButton::Fields(FieldVisitor& v) { v("button", button); }

void quitButton::Awake() {
  Ref<quitButton> self(this);
  if (button) button->onClick.Subscribe([self] { if (self) self->quit(); });
}

void quitButton::quit() { Platform::Quit(); }

}  // namespace rw
