#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/physics/rigidbody_2d.h"
#include "engine/ui/image.h"
#include "game/core/level_manager.h"
#include "game/gameplay/pickups/chest.h"
#include "game/save/save_manager.h"
#include "support/game_run.h"

namespace rw {
namespace {

using test::GameRun;

constexpr const char* kDeclineOffer = "NoThanksBtn";

// A player past the opening, at level `level` of area `area`.
auto Returning(int level, const char* area) {
  return [=](PreferenceStore& store) {
    store.SetString("new user", "1");
    store.SetInt("LastLevel", level);
    store.SetString("area", area);
  };
}

int Count(const nlohmann::json& report, const std::string& type, const std::string& position) {
  int n = 0;
  for (const auto& e : report["events"]) n += e["type"] == type && e["position"] == position;
  return n;
}

// The level's chest moved onto the standing hero: the contact comes with the next step.
Chest& TouchTheChest(GameRun& run) {
  Chest* chest = run.world().FindObjectOfType<Chest>();
  GameObject* hero = run.world().Find("Player");
  chest->GetComponent<Rigidbody2D>()->SetPosition(glm::vec2(hero->transform().position()) + glm::vec2(0.3f, 0));
  return *chest;
}

TEST(ChestFlowTest, TheRewardScreenOpensTwoSecondsAfterContactAndItsCloseWinsOrLeadsToLoading) {
  for (const bool hasMap : {false, true}) {
    SCOPED_TRACE(hasMap ? "map chest" : "chest");
    GameRun run("rw_chest_flow", Returning(4, "1"));
    ASSERT_GE(run.Until([&] { return run.scene() == "level4" && !run.game().loading(); }), 0);
    Chest& chest = TouchTheChest(run);
    chest.hasMap = hasMap;
    ASSERT_GE(run.Until([&] { return !chest.chest_Close->activeSelf(); }, 1), 0);
    EXPECT_NEAR(run.Until([&] { return run.Active("TreasureRewardPanel"); }), 2.0, 0.05);
    // The piece is pending from the moment the screen shows: the first piece of collection 1.
    EXPECT_EQ(SaveManager::Instance().newLockCollectionSave["1"], (std::vector<int>{0}));
    run.Click("NoThankBtn");
    EXPECT_FALSE(run.Active("TreasureRewardPanel"));
    if (!hasMap) {
      EXPECT_NEAR(run.Until([&] { return run.game().outcome() == LevelOutcome::Win; }) + 3 * GameRun::kFrame, 0.5, 0.05);
      EXPECT_EQ(run.Prefs("LastLevel", 0), 4) << "the win screen advances the level a moment later";
    } else {
      // 0.5 s until the map shows, then 6.5 s into the map sequence; no win on this path.
      EXPECT_NEAR(run.Until([&] { return run.scene() == "Loading"; }) + 3 * GameRun::kFrame, 7.0, 0.05);
      EXPECT_FALSE(run.game().gameOver);
      EXPECT_FALSE(run.Active("WinScreen"));
    }
  }
}

TEST(ChestFlowTest, SkippingAChestLevelAddsItsPieceOnceWhileTheRewardScreenListsItAgain) {
  GameRun run("rw_chest_skip", Returning(4, "1"));
  ASSERT_GE(run.Until([&] { return run.scene() == "level4" && !run.game().loading(); }), 0);
  Chest* chest = run.world().FindObjectOfType<Chest>();
  chest->SkipAddTreasure();
  chest->SkipAddTreasure();
  EXPECT_EQ(SaveManager::Instance().newLockCollectionSave["1"], (std::vector<int>{0}));
  TreasureData& piece = *Chest::LevelTreasure();
  for (int i = 0; i < 2; ++i) {
    run.game().OpenTreasurePanel(piece, nullptr);
    run.Click("NoThankBtn");
  }
  EXPECT_EQ(SaveManager::Instance().newLockCollectionSave["1"], (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(run.Prefs("new_lockCollection_key", std::string()), "1:000,") << "saved at every change";
}

// From the map chest's scene change on: the transition or, for a new player, the cartoon, then Go.
struct LoadingCase {
  const char* name;
  bool newUser;
  int lastLevel, area;
  std::string nextScene;
  const char* groundTop;  // the top of the ground the hero walks off on: the area it goes into
};

// The scenes of area `id` in play order, as its catalogue file lists them.
std::vector<std::string> AreaScenes(const char* id) {
  std::ifstream in(std::filesystem::path(RW_DATA_DIR) / "ScriptableObject" / "Level" / (std::string(id) + ".json"));
  return nlohmann::json::parse(in).at("SceneArray").get<std::vector<std::string>>();
}

TEST(LoadingFlowTest, GoLeadsToTheNextLevelOfTheNextAreaOrBackForANewPlayer) {
  // The map chest sits at area 1's last level.
  const std::vector<std::string> area1 = AreaScenes("1");
  const int mapLevel = static_cast<int>(area1.size());
  const LoadingCase cases[] = {
      {"returning player: the transition", false, mapLevel + 1, 2, AreaScenes("2").front(), "Crust"},
      {"new player: the cartoon, same level", true, mapLevel, 1, area1.back(), "Grass"},
  };
  for (const LoadingCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameRun run("rw_loading_flow", [&](PreferenceStore& store) {
      Returning(mapLevel, "1")(store);
      if (c.newUser) store.SetString("new user", "0");
    });
    ASSERT_GE(run.Until([&] { return !run.game().loading() && run.scene() != "Main"; }), 0);
    // As the map chest leaves the level.
    run.game().LoadAreaTransition();
    run.game().HideMainPanel();
    run.game().HideGamePanel();
    ASSERT_GE(run.Until([&] { return run.Active("GoBtn"); }, 15), 0);
    GameObject* ground = run.world().Find("Ground");
    ASSERT_NE(ground, nullptr);
    ASSERT_EQ(ground->transform().childCount(), 1) << "the area left took its ground along";
    EXPECT_NE(ground->transform().GetChild(0)->Find(c.groundTop), nullptr);
    // The second tap finds no button: it hid on the first.
    run.Play(R"([{"t": 0, "click": "GoBtn"}, {"t": 0.2, "click": "GoBtn"}])");
    run.Step(0.5);
    EXPECT_FALSE(run.Active("GoBtn"));
    ASSERT_GE(run.Until([&] { return run.scene() == c.nextScene && !run.game().loading(); }), 0);
    EXPECT_EQ(run.Prefs("LastLevel", 0), c.lastLevel);
    EXPECT_EQ(run.Prefs("area", std::string()), std::to_string(c.area));
    EXPECT_EQ(run.Prefs("new user", std::string()), "1");
    const auto report = nlohmann::json::parse(run.Report());
    EXPECT_EQ(Count(report, "click", "cartoon"), 1);
    EXPECT_EQ(Count(report, "end", "cartoon"), c.newUser ? 1 : 0);
  }
}

// A fresh save through the whole catalogue by the winning scripts: the opening, every level, the
// chests (declining their videos), each area's map chest, its transition and Go, and past the last
// authored level a random level of the last area.
TEST(AreaFlowTest, AFreshPlayerPlaysThroughEveryAreaIntoTheLastAreasRandomLevels) {
  GameRun run("rw_area_flow");
  ASSERT_GE(run.Until([&] { return run.Active("GoBtn"); }, 15), 0) << "the opening cartoon greets a new player";
  run.Click("GoBtn");
  const std::vector<LevelData>& areas = LevelManager::Instance().levelDataList;
  int number = 0;
  for (const auto& area : areas) {
    std::vector<int> pieces;
    for (const std::string& scene : area.SceneList) {
      ++number;
      SCOPED_TRACE(scene);
      ASSERT_GE(run.Until([&] { return run.scene() == scene && !run.game().loading(); }), 0);
      EXPECT_EQ(run.Prefs("LastLevel", 0), number);
      EXPECT_EQ(run.Prefs("area", std::string()), area.Id);
      if (auto piece = area.rewardLevelInfoDic.find(scene); piece != area.rewardLevelInfoDic.end())
        pieces.push_back(piece->second);
      run.PlayFile(std::filesystem::path(RW_DATA_DIR) / "solutions" / (scene + ".json"));
      if (scene == area.SceneList.back() && area.NextId) {
        ASSERT_GE(run.Until([&] { return run.scene() == "Loading"; }, 40), 0) << "the area ends in a map chest";
        ASSERT_GE(run.Until([&] { return run.Active("GoBtn"); }, 15), 0);
        EXPECT_EQ(run.Prefs("area", std::string()), *area.NextId) << "the transition moved the area on";
        run.Click("GoBtn");
        break;
      }
      ASSERT_GE(run.Until([&] { return run.Active("ContinueBtn") || run.Active("UnlockPanel"); }, 40), 0);
      if (run.Active("UnlockPanel")) {
        EXPECT_EQ(number % 5, 0) << "the skin offer comes after every fifth level";
        run.Step(2.5);
        run.Click(kDeclineOffer);
        ASSERT_GE(run.Until([&] { return run.Active("ContinueBtn"); }, 5), 0);
      }
      const Image* bg = run.world().Find("WinScreen")->transform().Find("Bg")->gameObject().GetComponent<Image>();
      EXPECT_EQ(bg->sprite, area.gameOverBg) << "the win screen shows the area's pictures";
      run.Step(1);
      run.Click("ContinueBtn");
    }
    EXPECT_EQ(SaveManager::Instance().newLockCollectionSave[area.Id], pieces) << "area " << area.Id << "'s chests";
  }
  const LevelData& last = areas.back();
  ASSERT_GE(run.Until([&] { return !run.game().loading() && run.scene() != "Main"; }), 0);
  EXPECT_EQ(run.Prefs("LastLevel", 0), number + 1);
  EXPECT_EQ(run.Prefs("area", std::string()), last.Id);
  EXPECT_NE(std::find(last.RandomList.begin(), last.RandomList.end(), run.scene()), last.RandomList.end())
      << run.scene() << " is a random level of the last area";
}

}  // namespace
}  // namespace rw
