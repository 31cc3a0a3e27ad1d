/*
 * Presses the real button, so the key runs the same handlers as a click, and refuses an inactive
 * or disabled one.
 */
#include "game/ui/level/back_key_close.h"

#include "engine/assets/field_codec.h"
#include "engine/ui/button.h"

namespace rw {

RW_REGISTER_COMPONENT(BackKeyClose);

void BackKeyClose::Fields(FieldVisitor& v) { v("button", button); }

bool BackKeyClose::Close() {
  if (!button || !button->isActiveAndEnabled()) return false;
  button->Press();
  return true;
}

}  // namespace rw
