/*
 * Turns an authored area description into the record the game plays from. The Fields methods tie
 * field names to members; From then copies the plain values and derives the rest: the random pool,
 * the gaps between chest levels and the scene-to-treasure map. Sprites are shared with the source
 * rather than duplicated.
 */
#include "game/core/level_data.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/field_codec.h"
#include "engine/render/sprite.h"

namespace rw {

RW_REGISTER_ASSET(LevelDataInfo);

void ChestLevel::Fields(FieldVisitor& v) {
  v("index", index);
  v("scene", scene);
}

void RewardLevelInfo::Fields(FieldVisitor& v) {
  v("scene", scene);
  v("treasureIndex", treasureIndex);
}

void LevelDataInfo::Fields(FieldVisitor& v) {
  v("Id", Id);
  v("NextId", NextId);
  v("CollectionId", CollectionId);
  v("Bg", Bg);
  v("AreaOverBG", AreaOverBG);
  v("Ground", Ground);
  v("TunnelSprite", TunnelSprite);
  v("GameOverBg", GameOverBg);
  v("GameOverGround", GameOverGround);
  v("SceneArray", SceneArray);
  v("RandomException", RandomException);
  v("chestLevelList", chestLevelList);
  v("chestSprites", chestSprites);
  v("rewardLevelInfoList", rewardLevelInfoList);
}

LevelData LevelData::From(const LevelDataInfo& info) {
  LevelData d;
  d.Id = info.Id;
  // An empty NextId leaves the optional unset, so an area without a successor can be told apart.
  if (!info.NextId.empty()) d.NextId = info.NextId;
  d.CollectionId = info.CollectionId;
  d.SceneList = info.SceneArray;
  // The pool keeps scene order without exceptions or repeats: scenes A, B, A, C with B excepted
  // give A, C.
  for (const auto& scene : d.SceneList) {
    const bool excepted = std::find(info.RandomException.begin(), info.RandomException.end(), scene) !=
                          info.RandomException.end();
    if (!excepted && std::find(d.RandomList.begin(), d.RandomList.end(), scene) == d.RandomList.end())
      d.RandomList.push_back(scene);
  }
  // Chest indices 3, 8, 15 become gaps 3, 5, 7; the indices must ascend or a gap turns negative.
  int previous = 0;
  for (const auto& chest : info.chestLevelList) {
    d.ChestList.push_back(chest.index - previous);
    previous = chest.index;
  }
  d.ChestSprites = info.chestSprites;
  d.bg = info.Bg;
  d.areaOverBG = info.AreaOverBG;
  d.ground = info.Ground;
  d.tunnel = info.TunnelSprite;
  d.gameOverBg = info.GameOverBg;
  d.gameOverFloor = info.GameOverGround;
  for (const auto& reward : info.rewardLevelInfoList)
    if (!d.rewardLevelInfoDic.emplace(reward.scene, reward.treasureIndex).second)
      throw std::runtime_error("area " + info.Id + ": scene " + reward.scene + " is given two treasure pieces");
  return d;
}

}  // namespace rw
