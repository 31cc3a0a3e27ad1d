#pragma once
#include "engine/core/component.h"

namespace rw {

class Button;

// The follow-us invitation: a copy of its template per Show, destroyed when closed.
class FollowUsView : public Behaviour {
 public:
  static constexpr const char* kTemplate = "templates/Tamzor/FollowUsView";
  static inline Ref<GameObject> s_popup;

  Ref<Button> followBtn, okBtn;

  void Fields(FieldVisitor& v) override;
  void Awake() override;

  static FollowUsView& Show(World& world);
  // The maker's page.
  void OpenTamzorURL();
  void OnOK();
};

}  // namespace rw
