/*
 * Fills one album page from its collection record. The owner calls initData and then InitUI, which
 * writes the area name and builds a cell per piece. RefreshUI redraws just the progress bar and
 * stage title; it runs again on each enable and whenever the record raises OnRefresh, while the
 * cells are left to themselves.
 */
#include "game/ui/meta/new_collection_view.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/core/color_util.h"
#include "game/localization/language_manager.h"
#include "game/meta/collection_manager.h"
#include "game/ui/meta/treasure_view.h"

namespace rw {

RW_REGISTER_COMPONENT(NewCollectionView);

void NewCollectionView::Fields(FieldVisitor& v) {
  v("areaName", areaName);
  v("collectProgress", collectProgress);
  v("currentStageTitle", currentStageTitle);
  v("treasureScrollView", treasureScrollView);
  v("treasureView", treasureView);
}

void NewCollectionView::OnEnable() {
  // The page can be enabled before initData has given it a record, and then there is nothing to
  // draw yet.
  if (collectionData) RefreshUI();
}

// Call it once per page, since each call adds a subscription to the record. The record may outlive
// the page, hence the Ref check in the handler.
NewCollectionView& NewCollectionView::initData(CollectionData& data) {
  collectionData = &data;
  Ref<NewCollectionView> self(this);
  data.OnRefresh.Subscribe([self] { if (self) self->RefreshUI(); });
  return *this;
}

void NewCollectionView::InitUI() {
  if (!collectionData) return;
  // Comes before the early returns, so the progress shows even when the collection has no piece
  // list or the page has no scroll content.
  RefreshUI();
  if (areaName) areaName->SetText(LanguageManager::TextOf(collectionData->info->areaName));
  auto* pieces = CollectionManager::Instance().GetTreasureList(collectionData->info->Id);
  if (!pieces) return;
  // The list is shared with the chests: from now on they address pieces in id order.
  std::stable_sort(pieces->begin(), pieces->end(),
                   [](const auto& a, const auto& b) { return a->treasureInfo->id < b->treasureInfo->id; });
  Transform* cells = treasureScrollView && treasureScrollView->content ? &treasureScrollView->content->transform() : nullptr;
  if (!cells) return;
  // Cells are added in sorted order, so ids 7, 3, 5 appear as 3, 5, 7. A second InitUI would
  // append a second set.
  for (auto& piece : *pieces)
    if (auto* cell = Assets::Of(world()).Instantiate(treasureView, cells).GetComponent<TreasureView>())
      cell->InitData(*piece).RefreshUI();
}

void NewCollectionView::RefreshUI() {
  if (!collectionData) return;
  CollectionInfo& info = collectionData->info->GetCurrentCollectionProgress().GetCurrentTitle();
  if (collectProgress) collectProgress->SetFillAmount(info.currentCollectionProgress);
  if (Text* title = currentStageTitle.Get()) {
    title->SetText(info.currentTitle);
    title->color = ColorUtil::GetColor(info.currentTitleCollor);
  }
}

}  // namespace rw
