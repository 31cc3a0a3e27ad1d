/*
 * Holds one bool and mirrors it onto two graphics, enabling one for on and the other for off.
 */
#include "engine/ui/toggle.h"

#include "engine/assets/field_codec.h"
#include "engine/ui/graphic.h"

namespace rw {

RW_REGISTER_COMPONENT(Toggle);

void Toggle::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  v("isOn", isOn_);
  v("graphic", graphic);
  v("offGraphic", offGraphic);
}

void Toggle::Awake() {
  Selectable::Awake();
  // Fields exposes isOn_ without calling Show, so the graphics are matched here.
  Show();
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  // Value and graphics are updated before listeners run.
  SetIsOnWithoutNotify(on);
  onValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  Show();
}

void Toggle::Show() {
  if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
  if (Graphic* g = offGraphic.Get()) g->SetEnabled(!isOn_);
}

}  // namespace rw
