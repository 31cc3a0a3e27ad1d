#pragma once
#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace rw {

// An on/off switch: a click flips it; `graphic` (the check mark or the knob's "on" picture) is
// shown while on, `offGraphic` while off.
class Toggle final : public Selectable, public IPointerClickHandler {
 public:
  Ref<Graphic> graphic;
  Ref<Graphic> offGraphic;
  Event<bool> onValueChanged;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnPointerClick(const PointerEventData& e) override;

  bool isOn() const { return isOn_; }
  // Raises onValueChanged when the value changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

 private:
  void Show();
  bool isOn_ = true;
};

}  // namespace rw
