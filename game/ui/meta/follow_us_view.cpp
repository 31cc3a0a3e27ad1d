/*
 * Shows the follow-us popup and wires its two buttons, one to open the maker's page and one to
 * close the copy.
 */
#include "game/ui/meta/follow_us_view.h"

#include "engine/assets/field_codec.h"
#include "engine/ui/button.h"
#include "game/services/tamzor_utils.h"
#include "game/ui/meta/live_popup.h"

namespace rw {

RW_REGISTER_COMPONENT(FollowUsView);

void FollowUsView::Fields(FieldVisitor& v) {
  v("followBtn", followBtn);
  v("okBtn", okBtn);
}

void FollowUsView::Awake() {
  Ref<FollowUsView> self(this);
  if (followBtn) followBtn->onClick.Subscribe([self] { if (self) self->OpenTamzorURL(); });
  if (okBtn) okBtn->onClick.Subscribe([self] { if (self) self->OnOK(); });
}

// A call while a popup is open makes a second copy, and s_popup then refers to the newer one.
// MakePopup throws if the template has no FollowUsView.
FollowUsView& FollowUsView::Show(World& world) {
  FollowUsView& view = MakePopup<FollowUsView>(world, kTemplate);
  s_popup.Reset(&view.gameObject());
  return view;
}

void FollowUsView::OpenTamzorURL() { TamzorUtils::OpenTamzorURL(); }

void FollowUsView::OnOK() { ClosePopup(gameObject()); }

}  // namespace rw
