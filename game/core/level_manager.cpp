/*
 * Builds two area catalogues and works out which scene the player's saved level number stands for.
 * The level number runs on across areas in catalogue order, while the current area is saved
 * separately as an id, so code that moves the player on has to update both. Queries go through
 * LevelDataList and LevelDataDic, which choose the catalogue anew at each call. Init must run
 * first, as the lists are empty until then.
 */
#include "game/core/level_manager.h"

#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/prefs/player_prefs.h"
#include "game/save/save_config.h"
#include "game/services/tamzor_utils.h"

namespace rw {

void LevelManager::Build(Assets& assets, const std::string& folder, std::vector<LevelData>& list,
                         std::map<std::string, LevelData*>& dic) {
  list.clear();
  dic.clear();
  const auto infos = assets.LoadAll<LevelDataInfo>(folder);
  // Without the reservation a growing list would move its records and leave the map's pointers
  // dangling.
  list.reserve(infos.size());  // the map points into the list
  for (const auto& info : infos) {
    if (dic.contains(info->Id)) throw std::runtime_error("duplicate area id" + info->Id);
    list.push_back(LevelData::From(*info));
    dic[info->Id] = &list.back();
  }
}

void LevelManager::Init(Assets& assets) {
  Build(assets, "ScriptableObject/Level", levelDataList, levelDataDic);
  Build(assets, "ScriptableObject/ResortLevel", levelDataListResort, levelDataDicResort);
  // With no area saved, the player starts in area 1 and the level is capped to its scene count:
  // level 57 with 20 scenes becomes 20.
  if (!PlayerPrefs::HasKey(SaveConfig::AREA)) {
    PlayerPrefs::SetString(SaveConfig::AREA, "1");
    if (auto it = levelDataDic.find("1"); it != levelDataDic.end())
      SetLastLevel(std::min(LastLevel(), static_cast<int>(it->second->SceneList.size())));
  }
  SetCurrentArea(CurrentArea());
}

const std::vector<LevelData>& LevelManager::LevelDataList() const {
  return TamzorUtils::UseResortLevel() ? levelDataListResort : levelDataList;
}

const std::map<std::string, LevelData*>& LevelManager::LevelDataDic() const {
  return TamzorUtils::UseResortLevel() ? levelDataDicResort : levelDataDic;
}

std::string LevelManager::CurrentArea() const { return PlayerPrefs::GetString(SaveConfig::AREA, "1"); }
void LevelManager::SetCurrentArea(const std::string& area) { PlayerPrefs::SetString(SaveConfig::AREA, area); }
int LevelManager::LastLevel() const { return PlayerPrefs::GetInt(SaveConfig::LAST_LEVEL, 1); }
void LevelManager::SetLastLevel(int level) { PlayerPrefs::SetInt(SaveConfig::LAST_LEVEL, level); }

// Walks the areas, taking each scene count off the level: with areas of 10 and 15 scenes, level 12
// leaves 2, the second area's second scene. Level 26 runs past both and draws from the last area's
// pool, anew at each call, so two calls may differ. An empty result means there is nothing to draw
// from.
std::string LevelManager::LastScene() const {
  int n = LastLevel();
  const auto& areas = LevelDataList();
  for (const auto& area : areas) {
    const int count = static_cast<int>(area.SceneList.size());
    if (count >= n) return n >= 1 ? area.SceneList[n - 1] : area.SceneList.front();
    n -= count;
  }
  if (areas.empty() || areas.back().RandomList.empty()) return {};
  const auto& pool = areas.back().RandomList;
  return pool[Random::Range(0, static_cast<int>(pool.size()))];
}

void LevelManager::EnterNext() {
  const auto& dic = LevelDataDic();
  auto it = dic.find(CurrentArea());
  if (it == dic.end()) return;
  // Without a successor the area becomes an empty string, not a missing key, so CurrentArea does
  // not fall back to 1.
  SetCurrentArea(it->second->NextId.value_or(""));
}

bool LevelManager::IsLastScene() const {
  const auto& areas = LevelDataList();
  const std::string area = CurrentArea();
  int number = 0;
  try {
    number = std::stoi(area);
  } catch (const std::exception&) {
    return false;
  }
  // Ids are compared as numbers with the area count: of 5 areas, id 5 or above answers false even
  // on its closing scene.
  if (number >= static_cast<int>(areas.size())) return false;
  auto it = LevelDataDic().find(area);
  return it != LevelDataDic().end() && !it->second->SceneList.empty() && it->second->SceneList.back() == LastScene();
}

// Looks in the normal catalogue whichever one is in use; index is 1-based, and an unknown area or
// index gives an empty name.
std::string LevelManager::GetSceneNameByDebug(const std::string& areaId, int index) const {
  auto it = levelDataDic.find(areaId);
  if (it == levelDataDic.end() || index < 1 || index > static_cast<int>(it->second->SceneList.size())) return {};
  return it->second->SceneList[index - 1];
}

}  // namespace rw
