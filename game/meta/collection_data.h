#pragma once
#include <memory>

#include "engine/core/event.h"
#include "game/meta/collection_info.h"

namespace rw {

// The run-time record of one collection; OnRefresh follows every piece revealed in it.
struct CollectionData {
  std::shared_ptr<CollectionInfo> info;
  Event<> OnRefresh;
};

}  // namespace rw
