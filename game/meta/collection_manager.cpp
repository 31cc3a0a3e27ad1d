/*
 * Builds run-time records from the authored collections and moves pieces from the pending save to
 * the revealed one. Init must run before lookups can find anything. Unlock takes the first pending
 * id, updates both saves and only then raises the refresh events, so listeners read the new state.
 */
#include "game/meta/collection_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "game/save/save_manager.h"

namespace rw {

void CollectionManager::Init(Assets& assets) {
  // A new Init destroys the old records, so pointers from the getters must not be kept across it.
  collectionDataDic.clear();
  treasureDataDic.clear();
  for (const auto& info : assets.LoadAll<CollectionInfo>("ScriptableObject/Collection")) {
    if (GetCollectionData(info->Id)) throw std::runtime_error("duplicate collection id");
    // Checked before anything of this collection is recorded, so a bad id throws without leaving a
    // half-built entry.
    for (const TreasureInfo& piece : info->treasureInfoArray)
      if (piece.id < 0 || piece.id > 9)
        throw std::runtime_error("treasure id must be one digit: " + std::to_string(piece.id) + " in " +
                                 assets.PathOf(info.get()));
    auto data = std::make_unique<CollectionData>();
    data->info = info;
    collectionDataDic.emplace_back(info->Id, std::move(data));
    if (info->treasureInfoArray.empty()) continue;
    auto& pieces = treasureDataDic.emplace_back(info->Id, std::vector<std::unique_ptr<TreasureData>>{}).second;
    for (const TreasureInfo& piece : info->treasureInfoArray) {
      auto treasure = std::make_unique<TreasureData>();
      // Points into info's array; the shared collectionInfo beside it keeps that array alive, and
      // resizing the array would break the pointer.
      treasure->treasureInfo = &piece;
      treasure->collectionInfo = info;
      pieces.push_back(std::move(treasure));
    }
  }
}

CollectionData* CollectionManager::GetCollectionData(const std::string& key) const {
  for (const auto& [id, data] : collectionDataDic)
    if (id == key) return data.get();
  return nullptr;
}

std::vector<std::unique_ptr<TreasureData>>* CollectionManager::GetTreasureList(const std::string& key) {
  for (auto& [id, list] : treasureDataDic)
    if (id == key) return &list;
  return nullptr;
}

bool CollectionManager::isUnlock(const std::string& key) const {
  const auto& pending = SaveManager::Instance().newLockCollectionSave;
  auto it = pending.find(key);
  return it != pending.end() && !it->second.empty();
}

void CollectionManager::Unlock(const std::string& key) {
  SaveManager& save = SaveManager::Instance();
  auto it = save.newLockCollectionSave.find(key);
  if (it == save.newLockCollectionSave.end() || it->second.empty()) return;
  const int id = it->second.front();
  it->second.erase(it->second.begin());
  // Dropping the emptied list removes the key from the save; the iterator is not valid after this.
  if (it->second.empty()) save.newLockCollectionSave.erase(it);
  save.SaveLockCollection();
  save.newCollectionSave[key].push_back(id);
  save.SaveCollection();
  if (CollectionData* data = GetCollectionData(key)) data->OnRefresh.Raise();
  if (auto* pieces = GetTreasureList(key))
    for (auto& piece : *pieces)
      if (piece->treasureInfo->id == id) piece->OnRefresh.Raise();
}

}  // namespace rw
