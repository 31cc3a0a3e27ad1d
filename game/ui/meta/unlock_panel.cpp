#include "game/ui/meta/unlock_panel.h"

#include "engine/assets/codecs.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"

namespace rw {

RW_REGISTER_COMPONENT(UnlockPanel);

void UnlockPanel::Fields(FieldVisitor& v) { v("closeBtn", closeBtn); }

void UnlockPanel::Start() {
  if (closeBtn) closeBtn->onClick.Subscribe([self = Ref<UnlockPanel>(this)] {
    if (self) self->Close();
  });
}

void UnlockPanel::Open(std::function<void()> closeCallback) {
  closeCallback_ = std::move(closeCallback);
  gameObject().SetActive(true);
}

void UnlockPanel::Close() {
  gameObject().SetActive(false);
  if (auto callback = std::exchange(closeCallback_, nullptr)) callback();
}

}  // namespace rw
