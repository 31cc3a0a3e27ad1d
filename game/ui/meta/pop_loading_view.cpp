#include "game/ui/meta/pop_loading_view.h"

#include "engine/assets/field_codec.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/ui/meta/live_popup.h"

namespace rw {

RW_REGISTER_COMPONENT(PopLoadingView);

void PopLoadingView::Fields(FieldVisitor& v) { v("spinner", spinner); }

void PopLoadingView::Awake() { instance.Reset(this); }

void PopLoadingView::Update() {
  // One turn a second, on real time: the game may be paused behind the indicator.
  if (spinner) spinner->Rotate({0, 0, -360 * time().unscaledDeltaTime});
}

void PopLoadingView::OnDestroy() {
  if (instance.Get() == this) instance.Reset();
}

void PopLoadingView::Show(World& world) {
  if (!instance) s_popup.Reset(&MakePopup<PopLoadingView>(world, kTemplate).gameObject());
  instance->gameObject().SetActive(true);
}

void PopLoadingView::Hide() {
  if (instance) instance->gameObject().SetActive(false);
}

}  // namespace rw
