#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/level_data_info.h"

namespace rw {

// The runtime record of one area, built from its LevelDataInfo.
struct LevelData {
  std::string Id;
  std::optional<std::string> NextId;
  std::string CollectionId;
  std::vector<std::string> SceneList;
  std::vector<std::string> RandomList;
  std::vector<int> ChestList;  // gaps between chest levels, the first counted from 0
  std::vector<std::shared_ptr<Sprite>> ChestSprites;
  std::string bg, areaOverBG, ground;
  std::shared_ptr<Sprite> tunnel, gameOverBg, gameOverFloor;
  std::map<std::string, int> rewardLevelInfoDic;

  // Throws std::runtime_error on a scene given two treasure pieces.
  static LevelData From(const LevelDataInfo& info);
};

}  // namespace rw
