#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/singleton.h"
#include "game/meta/collection_data.h"
#include "game/meta/treasure_data.h"

namespace rw {

class Assets;

// The collection catalogue and the reveal of pending pieces.
class CollectionManager : public Singleton<CollectionManager> {
 public:
  // Both in load order (file-name order under ScriptableObject/Collection).
  std::vector<std::pair<std::string, std::unique_ptr<CollectionData>>> collectionDataDic;
  std::vector<std::pair<std::string, std::vector<std::unique_ptr<TreasureData>>>> treasureDataDic;

  // Throws std::runtime_error "duplicate collection id"; the collections before it stay.
  void Init(Assets& assets);
  CollectionData* GetCollectionData(const std::string& key) const;
  // The pieces of a collection, or null when it has none.
  std::vector<std::unique_ptr<TreasureData>>* GetTreasureList(const std::string& key);
  // A video can reveal a piece: the collection has one pending.
  bool isUnlock(const std::string& key) const;
  // Reveals the oldest pending piece of the collection (nothing when none is pending).
  void Unlock(const std::string& key);
};

}  // namespace rw
