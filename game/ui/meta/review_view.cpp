/*
 * Opens the review invitation as a popup and closes it again on either button. The go button opens
 * the review page first, then takes the same path out as cancel.
 */
#include "game/ui/meta/review_view.h"

#include "engine/assets/field_codec.h"
#include "engine/ui/button.h"
#include "game/services/tamzor_utils.h"
#include "game/ui/meta/live_popup.h"

namespace rw {

RW_REGISTER_COMPONENT(ReviewView);

void ReviewView::Fields(FieldVisitor& v) {
  v("goBtn", goBtn);
  v("cancelBtn", cancelBtn);
}

void ReviewView::Awake() {
  Ref<ReviewView> self(this);
  if (goBtn) goBtn->onClick.Subscribe([self] { if (self) self->OnGoReivew(); });
  if (cancelBtn) cancelBtn->onClick.Subscribe([self] { if (self) self->OnCancel(); });
}

ReviewView& ReviewView::Show(World& world) {
  ReviewView& view = MakePopup<ReviewView>(world, kTemplate);
  // s_popup follows the newest copy: each Show points it at the popup just made.
  s_popup.Reset(&view.gameObject());
  TamzorUtils::AddReviewLog();
  return view;
}

void ReviewView::OnGoReivew() {
  TamzorUtils::OpenReviewURL();
  OnCancel();
}

void ReviewView::OnCancel() { ClosePopup(gameObject()); }

}  // namespace rw
