/*
 * Builds the shop's pages, cells and dots once in Awake, then refills the cells from the skin
 * catalogue on every enable. A skin change moves the pager to that skin's page and lights its dot,
 * while a swipe only lights the dot. The cells in skinItemList are matched to the skins by
 * position, so both must keep page order. The subscription to skin changes lasts only while the
 * panel is enabled.
 */
#include "game/ui/meta/skin_panel.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "game/audio/sound_manager.h"
#include "game/core/game_manager.h"
#include "game/meta/skin_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/level/ui_main.h"
#include "game/ui/level/video_btn.h"
#include "game/ui/meta/page_view.h"
#include "game/ui/meta/skin_view.h"

namespace rw {

RW_REGISTER_COMPONENT(SkinPanel);

void SkinPanel::Fields(FieldVisitor& v) {
  v("closeBtn", closeBtn);
  v("pageDot", pageDot);
  v("scroll", scroll);
  v("pageDotContainer", pageDotContainer);
  v("pageItem", pageItem);
  v("skinItem", skinItem);
  v("videoBtn", videoBtn);
}

void SkinPanel::Awake() {
  // The cells must exist before OnEnable hands out the skins, since it fills only what is in
  // skinItemList.
  BuildPages();
  Ref<SkinPanel> self(this);
  if (scroll) scroll->OnPageChanged.Subscribe([self](int page) { if (self) self->SkinPageChanged(page); });
  if (closeBtn) closeBtn->onClick.Subscribe([self] { if (self) self->OnClose(); });
  if (videoBtn) videoBtn->InitCallback("SkinShop", [self] { if (self) self->OnReward(); });
}

void SkinPanel::BuildPages() {
  const int n = static_cast<int>(SkinManager::Instance().skinDataDic.size());
  // Rounds up so that a part-filled page still counts: 13 skins give (13 + 5) / 6 = 3 pages, 12
  // give 2 and none gives 0.
  const int pages = (n + itemCountPerPage - 1) / itemCountPerPage;
  auto* content = scroll && scroll->content ? &scroll->content->transform() : nullptr;
  Assets& assets = Assets::Of(world());
  for (int p = 0; p < pages && content; ++p) {
    GameObject& page = assets.Instantiate(pageItem, content);
    // The minimum cuts the last page short: with 13 skins, page 2 would run from 12 to 17 but
    // stops after 12.
    for (int i = p * itemCountPerPage; i < std::min(n, (p + 1) * itemCountPerPage); ++i)
      if (auto* cell = assets.Instantiate(skinItem, &page.transform()).GetComponent<SkinView>()) skinItemList.emplace_back(cell);
    if (pageDotContainer) assets.Instantiate(pageDot, pageDotContainer.Get());
  }
}

void SkinPanel::OnEnable() {
  Ref<SkinPanel> self(this);
  // The id is kept because OnDisable needs it to unsubscribe; without that, each reopening would
  // add another handler.
  changeSkinId_ = SkinManager::Instance().ChangeSkinEvent.Subscribe([self](SkinData& skin) {
    if (self) self->OnSkinChanged(skin);
  });
  RefreshVideoBtn();
  std::vector<SkinData*> skins;
  for (const auto& [id, data] : SkinManager::Instance().skinDataDic) skins.push_back(data.get());
  // The dictionary's own order need not be the shop's order, so the skins are sorted by index;
  // skins with equal indexes keep the dictionary's order.
  std::stable_sort(skins.begin(), skins.end(), [](SkinData* a, SkinData* b) { return a->info->index < b->info->index; });
  for (size_t i = 0; i < skins.size() && i < skinItemList.size(); ++i)
    if (SkinView* cell = skinItemList[i].Get()) cell->SetSkinData(*skins[i]).InitUI();
  StartRoutine(SelectWornSkin());
  SaveManager::Instance().RemoveRedMark(RedMarkId::Skin);
}

void SkinPanel::OnDisable() {
  SkinManager::Instance().ChangeSkinEvent.Unsubscribe(changeSkinId_);
  changeSkinId_ = 0;
}

// The pager comes back to its first page on every opening; the worn skin's page follows a frame later.
Routine SkinPanel::SelectWornSkin() {
  co_await NextFrame();
  SkinManager& skins = SkinManager::Instance();
  if (SkinData* worn = skins.GetCurrentSkinData()) skins.Select(*worn);
}

void SkinPanel::OnSkinChanged(SkinData& skin) {
  // Whole division turns the index into a page counted from 0: index 5 is on page 0, index 6 on
  // page 1. This agrees with the cells as long as the indexes run from 0 without gaps.
  const int page = skin.info->index / itemCountPerPage;
  if (scroll) scroll->PageTo(page);
  SkinPageChanged(page);
}

void SkinPanel::SkinPageChanged(int index) {
  if (pageDotContainer) PageView::LightDot(*pageDotContainer, index);
}

void SkinPanel::OnReward() {
  // The button is refreshed after the unlock, so it disappears once the last skin is won.
  SkinManager::Instance().Unlock();
  RefreshVideoBtn();
}

void SkinPanel::RefreshVideoBtn() {
  if (videoBtn) videoBtn->gameObject().SetActive(!SkinManager::Instance().IsUnlockAll());
}

void SkinPanel::OnClose() {
  gameObject().SetActive(false);
  if (auto* gm = GameManager::Instance.Get()) {
    gm->CloseSkinPanel();
    gm->CloseModePanel();
  }
  if (auto* ui = UIMain::instance.Get()) ui->EnableBtn();
  if (auto* sound = SoundManager::instance.Get()) sound->PlayerBtnSound();
}

}  // namespace rw
