/*
 * Works out the state of a treasure piece from the SaveManager's two lists at each call, so
 * nothing here has to be kept in step with the save.
 */
#include "game/meta/treasure_data.h"

#include <algorithm>

#include "game/save/save_manager.h"

namespace rw {
namespace {
// A collection without an entry counts as an empty list; find, unlike operator[], adds no entry
// for it.
bool Lists(const ListMap& lists, const std::string& key, int id) {
  auto it = lists.find(key);
  return it != lists.end() && std::find(it->second.begin(), it->second.end(), id) != it->second.end();
}
}  // namespace

TreasureType TreasureData::GetState() const {
  const SaveManager& save = SaveManager::Instance();
  if (Lists(save.newLockCollectionSave, collectionInfo->Id, treasureInfo->id)) return TreasureType::Lock;
  if (Lists(save.newCollectionSave, collectionInfo->Id, treasureInfo->id)) return TreasureType::Unlock;
  return TreasureType::Unknown;
}

}  // namespace rw
