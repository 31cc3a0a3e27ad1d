#pragma once
#include <memory>

#include "engine/core/event.h"
#include "game/meta/collection_info.h"
#include "game/meta/treasure_type.h"

namespace rw {

// The run-time record of one piece; OnRefresh follows its reveal.
struct TreasureData {
  const TreasureInfo* treasureInfo = nullptr;  // inside collectionInfo, which it keeps alive
  std::shared_ptr<CollectionInfo> collectionInfo;
  Event<> OnRefresh;

  // Pending wins over revealed: a piece won again after its reveal shows as locked.
  TreasureType GetState() const;
};

}  // namespace rw
