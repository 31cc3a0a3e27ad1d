/*
 * Derives a graphic's tint from interactable and pressed_, reapplying it on pointer events and in
 * LateUpdate.
 */
#include "engine/ui/selectable.h"

#include "engine/assets/field_codec.h"
#include "engine/ui/graphic.h"

namespace rw {

void Selectable::Fields(FieldVisitor& v) {
  v("interactable", interactable);
  v("targetGraphic", targetGraphic);
  v("normalColor", normalColor);
  v("pressedColor", pressedColor);
  v("disabledColor", disabledColor);
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic.Reset(GetComponent<Graphic>());
  RefreshLook();
}

void Selectable::OnDisable() {
  pressed_ = false;
  // Clears the tint, so no pressed or disabled colour lingers.
  if (Graphic* g = targetGraphic.Get()) g->SetTint(Color::White());
}

// SetInteractable only stores its flag; this picks up that change and direct writes to the
// colours.
void Selectable::LateUpdate() { RefreshLook(); }

void Selectable::OnPointerDown(const PointerEventData&) {
  pressed_ = IsInteractable();
  RefreshLook();
}

void Selectable::OnPointerUp(const PointerEventData&) {
  pressed_ = false;
  RefreshLook();
}

void Selectable::RefreshLook() {
  Graphic* g = targetGraphic.Get();
  if (!g) return;
  // Disabled wins over pressed.
  g->SetTint(!interactable ? disabledColor : pressed_ ? pressedColor : normalColor);
}

}  // namespace rw
