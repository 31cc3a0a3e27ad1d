/*
 * Reads authored collections and works out a progress title from the save. The two getters fill
 * fields and return the object, so they chain; GetCurrentCollectionProgress has to run first,
 * because GetCurrentTitle works from the stored progress.
 */
#include "game/meta/collection_info.h"

#include "engine/assets/field_codec.h"
#include "engine/render/sprite.h"
#include "game/localization/language_manager.h"
#include "game/save/save_manager.h"

namespace rw {

RW_REGISTER_ASSET(CollectionInfo);

void TreasureInfo::Fields(FieldVisitor& v) {
  v("id", id);
  v("treasureName", treasureName);
  v("unlockTreasureIcon", unlockTreasureIcon);
  v("lockTreasureIcon", lockTreasureIcon);
  v("bigTreasureIcon", bigTreasureIcon);
  v("bigTreasureBGLight", bigTreasureBGLight);
}

void CollectionInfo::Fields(FieldVisitor& v) {
  v("Id", Id);
  v("index", index);
  v("areaName", areaName);
  v("treasureInfoArray", treasureInfoArray);
  v("partCount", partCount);
  v("view", view);
  v("LockedText", LockedText);
  v("UnlockedText", UnlockedText);
}

CollectionInfo& CollectionInfo::GetCurrentCollectionProgress() {
  const auto& revealed = SaveManager::Instance().newCollectionSave;
  auto it = revealed.find(Id);
  // No saved entry or an empty piece list gives 0, which also avoids dividing by zero.
  currentCollectionProgress =
      it == revealed.end() || treasureInfoArray.empty()
          ? 0.f
          : static_cast<float>(it->second.size()) / static_cast<float>(treasureInfoArray.size());
  return *this;
}

CollectionInfo& CollectionInfo::GetCurrentTitle() {
  const float p = currentCollectionProgress;
  const float n = static_cast<float>(treasureInfoArray.size());
  // With 9 pieces the steps are 1/9 and 3/9: 2 revealed give row 1, 3 give row 2 and 9 give row 3.
  // Full progress is tested first, since with 3 pieces it would also meet the 3/n step.
  const int row = p == 1.f ? 3 : p >= 3 / n ? 2 : p >= 1 / n ? 1 : 0;
  currentTitle = LanguageManager::TextOf(titleArray[row]);
  currentTitleCollor = titleColorArray[row];
  return *this;
}

}  // namespace rw
