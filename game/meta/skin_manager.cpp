/*
 * Builds the skin catalogue from the assets and the saved progress, then tracks which skins are
 * owned and which one is worn. Init reads the SaveManager's fields, so that manager must be
 * initialised first. Selecting a skin tells the old and the new SkinData, then goes through
 * ChangeSkin, which announces the change and saves it. Unlock draws a random locked skin, has it
 * saved as owned and wears it at once.
 */
#include "game/meta/skin_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/assets/field_codec.h"
#include "engine/base/log.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "game/save/save_manager.h"

namespace rw {

RW_REGISTER_ASSET(SkinInfo);

void SkinInfo::Fields(FieldVisitor& v) {
  v("Id", Id);
  v("index", index);
  v("Name", Name);
  v("BigIcon", BigIcon);
  v("SmallIcon", SmallIcon);
  v("ModelTemplate", ModelTemplate);
  v("animation", animation);
}

// The flag and the save come before the event, so listeners that read the state already find the
// skin owned. SaveSkin appends without looking for the id, so call this once per skin.
void SkinData::Unlock() {
  isUnlock = true;
  SaveManager::Instance().SaveSkin(info->Id);
  UpdateUIEvent.Raise();
}

void SkinManager::Init(Assets& assets) {
  CurrentSelectSkinID = SaveManager::Instance().currentSelectSkinID;
  skinDataDic.clear();
  const auto& saved = SaveManager::Instance().skinIDList;
  for (const auto& info : assets.LoadAll<SkinInfo>("ScriptableObject/Skin")) {
    // The saved list runs the ids together, one character each.
    if (info->Id.size() != 1)
      throw std::runtime_error("skin id must be one character: '" + info->Id + "' in " + assets.PathOf(info.get()));
    auto data = std::make_unique<SkinData>();
    data->info = info;
    // Skin "1" is owned from the start and needs no entry in the saved list.
    data->isUnlock = info->Id == "1" || std::find(saved.begin(), saved.end(), info->Id) != saved.end();
    // Looked up before the insertion, as afterwards the search would find the entry itself.
    if (GetSkinDataByID(info->Id)) throw std::runtime_error("duplicate skin id");
    skinDataDic.emplace_back(info->Id, std::move(data));
  }
  // A worn skin whose asset is gone falls back to the default one.
  if (!GetCurrentSkinData() && GetSkinDataByID("1")) {
    Log::Warning("SkinManager: saved skin '{}' is not in the catalogue, wearing skin 1", CurrentSelectSkinID);
    CurrentSelectSkinID = "1";
  }
}

SkinData* SkinManager::GetSkinDataByID(const std::string& id) const {
  for (const auto& [key, data] : skinDataDic)
    if (key == id) return data.get();
  return nullptr;
}

void SkinManager::Select(SkinData& data) {
  // The worn skin is told first: selecting it again raises false and then true, so it ends up
  // selected.
  if (SkinData* worn = GetCurrentSkinData()) worn->Select(false);
  CurrentSelectSkinID = data.info->Id;
  data.Select(true);
  ChangeSkin(data);
}

// Sets the id itself because it can be called without Select; in that case no SelectEvent is
// raised.
void SkinManager::ChangeSkin(SkinData& data) {
  CurrentSelectSkinID = data.info->Id;
  ChangeSkinEvent.Raise(data);
  SaveManager::Instance().SaveCurrentSkinID(data.info->Id);
}

SkinData* SkinManager::GetLockSkinData() const {
  std::vector<SkinData*> locked;
  for (const auto& [key, data] : skinDataDic)
    if (!data->isUnlock) locked.push_back(data.get());
  if (locked.empty()) return nullptr;
  // The size is passed as the upper bound, so the draw has to exclude it: three locked skins need
  // an index from 0 to 2.
  return locked[Random::Range(0, static_cast<int>(locked.size()))];
}

void SkinManager::Unlock() {
  SkinData* data = GetLockSkinData();
  if (!data) return;
  data->Unlock();
  Select(*data);
}

// An empty catalogue counts as fully unlocked.
bool SkinManager::IsUnlockAll() const {
  return std::none_of(skinDataDic.begin(), skinDataDic.end(), [](const auto& e) { return !e.second->isUnlock; });
}

}  // namespace rw
