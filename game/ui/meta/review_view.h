#pragma once
#include "engine/core/component.h"

namespace rw {

class Button;

// The review invitation: a new copy of its template on every Show, destroyed when closed.
class ReviewView : public Behaviour {
 public:
  static constexpr const char* kTemplate = "templates/Tamzor/ReviewView";
  static inline Ref<GameObject> s_popup;

  Ref<Button> goBtn, cancelBtn;

  void Fields(FieldVisitor& v) override;
  void Awake() override;

  static ReviewView& Show(World& world);
  void OnGoReivew();
  void OnCancel();
};

}  // namespace rw
