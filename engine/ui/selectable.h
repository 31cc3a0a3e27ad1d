#pragma once
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/ui/pointer_handlers.h"

namespace rw {

class Graphic;

// Base of the widgets the player presses: interactable or not, and a tint of its target graphic
// for the normal, pressed and disabled looks.
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;  // defaults to the Graphic on this object
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;

  bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
  void SetInteractable(bool value) { interactable = value; }
  bool pressed() const { return pressed_; }

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;

 protected:
  void RefreshLook();

 private:
  bool pressed_ = false;
};

}  // namespace rw
