#pragma once
#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace rw {

// A pressable widget: a click on it raises onClick while it is interactable.
class Button final : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;

  void Methods(MethodTable& m) override;
  void OnPointerClick(const PointerEventData& e) override;
  // Clicks it from code, as a tap would.
  void Press();
};

}  // namespace rw
