/*
 * Sends pointer clicks, the "Press" method and direct calls through one interactable check before
 * onClick is raised.
 */
#include "engine/ui/button.h"

#include "engine/core/type_registry.h"

namespace rw {

RW_REGISTER_COMPONENT(Button);

void Button::Methods(MethodTable& m) { m("Press", [this] { Press(); }); }

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::Press() {
  if (IsInteractable()) onClick.Raise();
}

}  // namespace rw
