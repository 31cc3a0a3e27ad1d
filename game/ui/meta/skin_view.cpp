/*
 * Draws one skin's cell and keeps it current through two events of its SkinData, one for the worn
 * mark and one for the locked look. The panel calls SetSkinData and then InitUI, which draws
 * everything once; the events carry later changes. The cell listens only while it is enabled, and
 * Follow and Unfollow may be called repeatedly without doubling a subscription.
 */
#include "game/ui/meta/skin_view.h"

#include "engine/assets/field_codec.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/localization/language_manager.h"
#include "game/meta/skin_manager.h"

namespace rw {

RW_REGISTER_COMPONENT(SkinView);

void SkinView::Fields(FieldVisitor& v) {
  v("skinIcon", skinIcon);
  v("skinName", skinName);
  v("selectBtn", selectBtn);
  v("selectObj", selectObj);
  v("skinBgUnlock", skinBgUnlock);
  v("skinBgLock", skinBgLock);
}

void SkinView::Awake() {
  Ref<SkinView> self(this);
  if (selectBtn) selectBtn->onClick.Subscribe([self] { if (self) self->OnSelect(); });
}

void SkinView::OnEnable() { Follow(); }
void SkinView::OnDisable() { Unfollow(); }

SkinView& SkinView::SetSkinData(SkinData& skin) {
  // The old subscriptions must go before data changes, because their ids belong to the old skin's
  // events.
  Unfollow();
  data = &skin;
  // A cell on a hidden page waits for its OnEnable to follow the new skin.
  if (gameObject().activeInHierarchy()) Follow();
  return *this;
}

void SkinView::Follow() {
  // A nonzero selectId_ means the cell already follows its skin, so an OnEnable after SetSkinData
  // adds nothing.
  if (!data || selectId_) return;
  Ref<SkinView> self(this);
  selectId_ = data->SelectEvent.Subscribe([self](bool active) { if (self) self->SetSelectState(active); });
  updateId_ = data->UpdateUIEvent.Subscribe([self] { if (self) self->UpdateUI(); });
}

void SkinView::Unfollow() {
  if (!data || !selectId_) return;
  data->SelectEvent.Unsubscribe(selectId_);
  data->UpdateUIEvent.Unsubscribe(updateId_);
  selectId_ = updateId_ = 0;
}

void SkinView::InitUI() {
  if (!data) return;
  if (Image* icon = skinIcon.Get()) {
    icon->sprite = data->info->SmallIcon;
    icon->SetNativeSize();
  }
  if (skinName) skinName->SetText(LanguageManager::TextOf(data->info->Name));
  SetSelectState(data->info->Id == SkinManager::Instance().CurrentSelectSkinID);
  UpdateUI();
}

void SkinView::UpdateUI() {
  if (!data) return;
  if (skinBgUnlock) skinBgUnlock->SetActive(data->isUnlock);
  if (skinBgLock) skinBgLock->SetActive(!data->isUnlock);
  // The sprite is multiplied by this colour: white leaves it as it is, black leaves only its
  // outline.
  if (skinIcon) skinIcon->color = data->isUnlock ? Color::White() : Color::Black();
}

void SkinView::SetSelectState(bool active) {
  if (selectObj) selectObj->SetActive(active);
}

void SkinView::OnSelect() {
  // A tap on a locked skin does nothing.
  if (data && data->isUnlock) SkinManager::Instance().Select(*data);
}

}  // namespace rw
