/*
 * Walks the level manager through a small test catalogue: levels map to scenes across areas, and
 * past the last authored level scenes are drawn from a pool. Init reads the catalogue through
 * Assets and the progress from preferences, so the order of storing a preference and calling Init
 * decides what a test sees. The manager and the remote parameters are global, and the fixture
 * resets them around tests.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/assets/assets.h"
#include "engine/core/world.h"
#include "game/core/level_manager.h"
#include "game/save/save_config.h"
#include "game/services/tamzor_utils.h"
#include "support/temp_dir.h"
#include "support/temp_prefs.h"

namespace rw {
namespace {

class LevelManagerTest : public testing::Test {
 protected:
  LevelManagerTest() : world({std::string(RW_TEST_DATA_DIR) + "/game/catalogue"}) {}
  void SetUp() override {
    LevelManager::ResetInstance();
    TamzorUtils::LoadRemoteParameters({});
  }
  void TearDown() override { TamzorUtils::LoadRemoteParameters({}); }
  LevelManager& Init() {
    // Resetting makes each call behave like a new start of the game, while the preferences stay as
    // the test left them.
    LevelManager::ResetInstance();
    LevelManager::Instance().Init(Assets::Of(world));
    return LevelManager::Instance();
  }
  test::TempPrefs prefs;
  World world;
};

TEST_F(LevelManagerTest, LevelWalkCrossesAreasAndThenDrawsFromTheLastArea) {
  LevelManager& levels = Init();
  // Area 1 has ten scenes, so level 11 is the first of area 2. Level 22 is that area's twelfth
  // entry, which names b3 for the second time.
  const std::pair<int, const char*> cases[] = {{1, "a1"}, {10, "a10"}, {11, "b1"}, {21, "b11"}, {22, "b3"}};
  for (auto [level, scene] : cases) {
    levels.SetLastLevel(level);
    EXPECT_EQ(levels.LastScene(), scene) << level;
  }
  levels.SetLastLevel(23);
  std::set<std::string> drawn;
  // With nine scenes in the pool, 200 draws make it very unlikely that an even draw misses one.
  for (int i = 0; i < 200; ++i) drawn.insert(levels.LastScene());
  const auto& pool = levels.levelDataDic.at("2")->RandomList;
  EXPECT_EQ(drawn, std::set<std::string>(pool.begin(), pool.end()));
  EXPECT_EQ(pool.size(), 9u) << "b3 is listed twice but held once; b1 and b2 never come back";
}

TEST_F(LevelManagerTest, ChestGapsAndDebugLookups) {
  LevelManager& levels = Init();
  EXPECT_EQ(levels.levelDataDic.at("1")->ChestList, (std::vector<int>{5, 7, 8}));
  EXPECT_EQ(levels.levelDataDic.at("1")->rewardLevelInfoDic.at("a5"), 0);
  EXPECT_FALSE(levels.levelDataDic.at("2")->NextId.has_value());
  // The debug index counts from 1. Zero, a number past the twelve entries and an unknown area all
  // give an empty name.
  EXPECT_EQ(levels.GetSceneNameByDebug("2", 0), "");
  EXPECT_EQ(levels.GetSceneNameByDebug("2", 1), "b1");
  EXPECT_EQ(levels.GetSceneNameByDebug("2", 13), "");
  EXPECT_EQ(levels.GetSceneNameByDebug("9", 1), "");
}

TEST_F(LevelManagerTest, FirstStartClampsTheLevelToAreaOneOnlyOnce) {
  // Level 50 lies beyond area 1, so the first start pulls it back to 10, the size of that area.
  // The second start, with the area already stored, leaves 50 alone.
  PlayerPrefs::SetInt(SaveConfig::LAST_LEVEL, 50);
  Init();
  EXPECT_EQ(LevelManager::Instance().LastLevel(), 10);
  EXPECT_EQ(PlayerPrefs::GetString(SaveConfig::AREA), "1");
  PlayerPrefs::SetInt(SaveConfig::LAST_LEVEL, 50);
  Init();
  EXPECT_EQ(LevelManager::Instance().LastLevel(), 50);
}

TEST_F(LevelManagerTest, ResortCatalogueDrivesTheWalkWhenSwitchedOn) {
  LevelManager& levels = Init();
  levels.SetLastLevel(3);
  EXPECT_EQ(levels.LastScene(), "a3");
  // The switch takes effect at the next LastScene call, with no new Init.
  TamzorUtils::SetRemoteParameter("ResortLevel", "on");
  EXPECT_EQ(levels.LastScene(), "r3");
  EXPECT_EQ(levels.levelDataDic.at("1")->SceneList.size(), 10u) << "the normal catalogue stays readable";
  levels.EnterNext();
  EXPECT_EQ(levels.CurrentArea(), "2");
}

TEST_F(LevelManagerTest, DuplicateAreaIdStopsInit) {
  const test::TempDir temp;
  const auto& dir = temp.path();
  std::filesystem::create_directories(dir / "ScriptableObject/Level");
  std::ofstream(dir / "ScriptableObject/Level/1.json") << R"({"Id": "1", "SceneArray": ["x"]})";
  std::ofstream(dir / "ScriptableObject/Level/2.json") << R"({"Id": "1", "SceneArray": ["y"]})";
  World other({dir});
  LevelManager::ResetInstance();
  // A try block is used so that the message itself can be compared.
  try {
    LevelManager::Instance().Init(Assets::Of(other));
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "duplicate area id1");
  }
  // The first area was already listed when the second was refused, so a failed Init leaves a
  // partly filled manager.
  EXPECT_EQ(LevelManager::Instance().levelDataList.size(), 1u);
}

}  // namespace
}  // namespace rw
