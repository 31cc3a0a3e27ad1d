#include "game/ui/meta/pop_loading_view.h"

#include "engine/assets/codecs.h"
#include "game/ui/meta/live_popup.h"

namespace rw {

RW_REGISTER_COMPONENT(PopLoadingView);

void PopLoadingView::Awake() { instance.Reset(this); }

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
