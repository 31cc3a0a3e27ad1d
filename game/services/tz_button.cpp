/*
 * Finds the Button on its own object and routes clicks to the virtual OnClick, guarded by a Ref to
 * itself.
 */
#include "game/services/tz_button.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"

namespace rw {

void TZButton::Awake() { BindClick(); }

void TZButton::BindClick() {
  button.Reset(GetComponent<Button>());
  Ref<TZButton> self(this);
  if (button) button->onClick.Subscribe([self] { if (self) self->OnClick(); });
}

}  // namespace rw
