/*
 * Keeps one message popup at a time and runs the caller's action when OK is pressed. Show makes a
 * copy if none is usable, and that copy's Awake sets instance, which Show then fills in. The
 * callback is shared static state, so showing again over an open popup replaces both its text and
 * its action.
 */
#include "game/ui/meta/popup_view.h"

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/meta/live_popup.h"

namespace rw {

RW_REGISTER_COMPONENT(PopupView);

void PopupView::Fields(FieldVisitor& v) {
  v("closeButton", closeButton);
  v("yesBtn01", yesBtn01);
  v("yesBtn02", yesBtn02);
  v("cancelBtn02", cancelBtn02);
  v("descriptionText", descriptionText);
}

void PopupView::Awake() {
  instance.Reset(this);
  Ref<PopupView> self(this);
  // Calls through the member pointer are virtual, so a subclass's OnClose or OnOK is the one that
  // runs.
  auto bind = [self](const Ref<Button>& button, void (PopupView::*action)()) {
    if (button) button->onClick.Subscribe([self, action] { if (self) (self.Get()->*action)(); });
  };
  bind(closeButton, &PopupView::OnClose);
  bind(cancelBtn02, &PopupView::OnClose);
  bind(yesBtn01, &PopupView::OnOK);
  bind(yesBtn02, &PopupView::OnOK);
}

void PopupView::OnDestroy() {
  // A closed popup may be destroyed after Show has already made its successor. Instance then
  // points to the new one, whose callback must survive.
  if (instance.Get() == this) {
    instance.Reset();
    s_callback = nullptr;
  }
  if (descriptionText) descriptionText->SetText("");
}

PopupView& PopupView::Show(World& world, std::function<void()> callback, bool withCloseButton,
                           const std::string& descriptionStr, bool signleBtn) {
  // A popup closed earlier in this frame is still there until the frame ends: make a new one.
  if (!instance || instance->gameObject().IsDestroying())
    s_popup.Reset(&MakePopup<PopupView>(world, kTemplate).gameObject());
  s_callback = std::move(callback);
  PopupView& popup = *instance;
  auto show = [](const Ref<Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
  };
  show(popup.closeButton, withCloseButton);
  if (popup.descriptionText) popup.descriptionText->SetText(descriptionStr);
  // One button means yesBtn01 alone; otherwise yesBtn02 and cancelBtn02 appear as a pair.
  show(popup.yesBtn01, signleBtn);
  show(popup.yesBtn02, !signleBtn);
  show(popup.cancelBtn02, !signleBtn);
  return popup;
}

void PopupView::OnClose() {
  ClosePopup(gameObject());
}

void PopupView::OnOK() {
  // Taken first: closing clears the callback along with the popup.
  std::function<void()> callback = s_callback;
  OnClose();
  // Runs after closing, so an action that calls Show gets a fresh popup instead of the one going
  // away. An empty callback just closes.
  if (callback) callback();
}

}  // namespace rw
