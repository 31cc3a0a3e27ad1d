#include "game/ui/meta/unlock_panel.h"

#include "engine/assets/codecs.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/meta/skin_manager.h"

namespace rw {

RW_REGISTER_COMPONENT(UnlockPanel);

void UnlockPanel::Fields(FieldVisitor& v) {
  v("closeBtn", closeBtn);
  v("icon", icon);
}

void UnlockPanel::Start() {
  if (closeBtn) closeBtn->onClick.Subscribe([self = Ref<UnlockPanel>(this)] {
    if (self) self->Close();
  });
}

void UnlockPanel::Open(std::function<void()> closeCallback) {
  closeCallback_ = std::move(closeCallback);
  if (const SkinData* offer = SkinManager::Instance().GetLockSkinData(); offer && icon && offer->info->BigIcon)
    icon->sprite = offer->info->BigIcon;
  gameObject().SetActive(true);
}

void UnlockPanel::Close() {
  gameObject().SetActive(false);
  if (auto callback = std::exchange(closeCallback_, nullptr)) callback();
}

}  // namespace rw
