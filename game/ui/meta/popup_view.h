#pragma once
#include <functional>
#include <string>

#include "engine/core/component.h"

namespace rw {

class Button;
class Text;

// The maker's message popup, made from its template on demand and destroyed when closed; one
// OK button or an OK and cancel pair.
class PopupView : public Behaviour {
 public:
  static constexpr const char* kTemplate = "templates/Tamzor/PopupView";
  static inline Ref<PopupView> instance;
  static inline Ref<GameObject> s_popup;
  static inline std::function<void()> s_callback;  // the OK button's action

  Ref<Button> closeButton, yesBtn01, yesBtn02, cancelBtn02;
  Ref<Text> descriptionText;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;

  // Shows the live popup (made when there is none) and returns it.
  static PopupView& Show(World& world, std::function<void()> callback, bool withCloseButton,
                         const std::string& descriptionStr, bool signleBtn);
  virtual void OnClose();
  virtual void OnOK();
};

}  // namespace rw
