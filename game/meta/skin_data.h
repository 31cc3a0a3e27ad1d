#pragma once
#include <memory>

#include "engine/core/event.h"
#include "game/meta/skin_info.h"

namespace rw {

// The run-time state of one skin.
class SkinData {
 public:
  std::shared_ptr<const SkinInfo> info;
  bool isUnlock = false;
  Event<bool> SelectEvent;
  Event<> UpdateUIEvent;

  // Owned, saved (appended to the saved list) and announced.
  void Unlock();
  void Select(bool isActive) { SelectEvent.Raise(isActive); }
};

}  // namespace rw
