/*
 * Builds a page and a dot for each collection, and keeps the dots and the video button in step
 * with the page in view. The scroll reports page changes to DotUpdate and collection ids to
 * VideoBtnUpdate, while a successful video unlocks the current page's collection through OnReward.
 */
#include "game/ui/meta/collect_panel.h"

#include <algorithm>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/sound_manager.h"
#include "game/meta/collection_manager.h"
#include "game/ui/level/ui_main.h"
#include "game/ui/level/video_btn.h"
#include "game/ui/meta/new_collection_view.h"
#include "game/ui/meta/page_view.h"

namespace rw {

RW_REGISTER_COMPONENT(CollectPanel);

void CollectPanel::Fields(FieldVisitor& v) {
  v("closeBtn", closeBtn);
  v("pageDot", pageDot);
  v("collectView", collectView);
  v("collectScroll", collectScroll);
  v("collectPageDotContainer", collectPageDotContainer);
  v("videoBtn", videoBtn);
}

void CollectPanel::Awake() {
  std::vector<CollectionData*> collections;
  for (const auto& [id, data] : CollectionManager::Instance().collectionDataDic) collections.push_back(data.get());
  // Pages follow info->index and not the dictionary's order; equal indexes keep the order they had
  // there.
  std::stable_sort(collections.begin(), collections.end(),
                   [](CollectionData* a, CollectionData* b) { return a->info->index < b->info->index; });
  Assets& assets = Assets::Of(world());
  // Without a scroll and its content the pages have no parent, so the loop makes neither pages nor
  // dots.
  Transform* pages = collectScroll && collectScroll->content ? &collectScroll->content->transform() : nullptr;
  for (size_t i = 0; i < collections.size() && pages; ++i) {
    GameObject& page = assets.Instantiate(collectView, pages);
    page.name = "CollectionView" + std::to_string(i);
    if (auto* view = page.GetComponent<NewCollectionView>()) view->initData(*collections[i]).InitUI();
    // Made in the same order as the pages, so a page's index is also its dot's.
    if (collectPageDotContainer) assets.Instantiate(pageDot, collectPageDotContainer.Get());
  }
  Ref<CollectPanel> self(this);
  if (collectScroll) {
    collectScroll->OnPageChanged.Subscribe([self](int page) { if (self) self->DotUpdate(page); });
    collectScroll->OnSetBtnStateCallback.Subscribe([self](const std::string& id) { if (self) self->VideoBtnUpdate(id); });
  }
  if (closeBtn) closeBtn->onClick.Subscribe([self] { if (self) self->OnClose(); });
  if (videoBtn) videoBtn->InitCallback("TreasureShop", [self] { if (self) self->OnReward(); });
  // Comes after the loop, since the dots must exist before the first can be lit.
  DotUpdate(0);
}

void CollectPanel::OnEnable() { VideoBtnUpdate("1"); }

void CollectPanel::DotUpdate(int pageIndex) {
  if (collectPageDotContainer) PageView::LightDot(*collectPageDotContainer, pageIndex);
}

void CollectPanel::VideoBtnUpdate(const std::string& collectionId) {
  if (videoBtn) videoBtn->gameObject().SetActive(CollectionManager::Instance().isUnlock(collectionId));
}

void CollectPanel::OnReward() {
  const int page = collectScroll ? collectScroll->GetCurrentPageIndex() : -1;
  // Pages count from 0 and ids from 1, so page 2 stands for collection "3". This holds only while
  // the ids run in the index order that Awake sorts by. With no scroll, or a negative page, the
  // reward goes to "1".
  const std::string id = page < 0 ? "1" : std::to_string(page + 1);
  CollectionManager::Instance().Unlock(id);
  // Asked again because Unlock may have changed the answer that the button's visibility depends
  // on.
  VideoBtnUpdate(id);
}

void CollectPanel::OnClose() {
  DotUpdate(0);
  gameObject().SetActive(false);
  // Undoes the DisableBtn that UIMain called when it opened this panel.
  if (auto* ui = UIMain::instance.Get()) ui->EnableBtn();
  if (auto* sound = SoundManager::instance.Get()) sound->PlayerBtnSound();
}

}  // namespace rw
