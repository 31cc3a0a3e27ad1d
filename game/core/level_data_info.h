#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace rw {

class Sprite;

struct ChestLevel {
  int index = 0;  // area-relative level number, 1-based
  std::string scene;
  void Fields(FieldVisitor& v);
};

struct RewardLevelInfo {
  std::string scene;
  int treasureIndex = 0;
  void Fields(FieldVisitor& v);
};

// The authored description of one area (data/ScriptableObject/Level/*.json).
struct LevelDataInfo {
  std::string Id;
  std::string NextId;
  std::string CollectionId;
  std::string Bg;          // template path of the area's background
  std::string AreaOverBG;  // template path
  std::string Ground;      // template path of the ground the area's levels stand on
  std::shared_ptr<Sprite> TunnelSprite;
  std::shared_ptr<Sprite> GameOverBg;
  std::shared_ptr<Sprite> GameOverGround;
  std::vector<std::string> SceneArray;
  std::vector<std::string> RandomException;
  std::vector<ChestLevel> chestLevelList;
  std::vector<std::shared_ptr<Sprite>> chestSprites;
  std::vector<RewardLevelInfo> rewardLevelInfoList;

  void Fields(FieldVisitor& v);
};

}  // namespace rw
