#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/core/singleton.h"
#include "game/meta/skin_data.h"

namespace rw {

class Assets;

// Every skin there is, which of them the player owns, and which one the hero wears now.
class SkinManager : public Singleton<SkinManager> {
 public:
  // In load order (file-name order under ScriptableObject/Skin).
  std::vector<std::pair<std::string, std::unique_ptr<SkinData>>> skinDataDic;
  std::string CurrentSelectSkinID = "3";
  Event<SkinData&> ChangeSkinEvent;

  // Throws std::runtime_error "duplicate skin id"; the skins before the duplicate stay.
  void Init(Assets& assets);
  SkinData* GetSkinDataByID(const std::string& id) const;
  SkinData* GetCurrentSkinData() const { return GetSkinDataByID(CurrentSelectSkinID); }
  void Select(SkinData& data);
  void ChangeSkin(SkinData& data);
  // A random locked skin, or null when every skin is unlocked.
  SkinData* GetLockSkinData() const;
  void Unlock();
  bool IsUnlockAll() const;
};

}  // namespace rw
