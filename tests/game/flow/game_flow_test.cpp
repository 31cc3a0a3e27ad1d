/*
 * Runs whole simulations from a scene file and a timed click script, then judges them by the
 * outcome, the JSON report and the requests the scripted ad backend recorded. Runs within one
 * fixture test share a save folder, so Store has to seed it before Run, and a second Run sees what
 * the first one left. ScriptedWalker lets a scene fix the hero's result and its timing without any
 * physics. The GameStart tests build their own requests, because they need a changed data folder
 * or several copies of one save.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "app/sim.h"
#include "engine/assets/codecs.h"
#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/preference_store.h"
#include "game/core/game_hooks.h"
#include "game/core/game_manager.h"
#include "game/services/scripted_ad_backend.h"
#include "support/temp_dir.h"

namespace rw {
namespace {

// A stand-in hero: once started it wins or loses after a while, as the walk would.
class ScriptedWalker : public Behaviour, public IMoveStarter {
 public:
  std::string outcome = "win";
  std::string then;  // a second, later outcome that must not count
  float seconds = 1;
  // The names a scene's JSON uses for these fields; the scene written in TheFirstOutcomeStands
  // sets "then" to "lost" this way.
  void Fields(FieldVisitor& v) override {
    v("outcome", outcome);
    v("then", then);
    v("seconds", seconds);
  }
  void Methods(MethodTable& m) override {
    // Registered by name because Invoke looks methods up by their string. With `then` set, a start
    // at 1.0 s and the default delay, the first decision falls at 2.0 s and the second at 2.2 s.
    m("Decide", [this] {
      Decide(outcome);
      if (!then.empty()) Invoke("DecideAgain", 0.2f);
    });
    m("DecideAgain", [this] { Decide(then); });
  }
  // Win is told the side: true from x = 0 rightwards, so a walker standing at exactly 0 counts as
  // right. Any text other than "win" loses, and without a GameManager nothing happens.
  void Decide(const std::string& what) {
    if (auto* gm = GameManager::Instance.Get()) what == "win" ? gm->Win(transform().position().x >= 0) : gm->Lost();
  }
  // Only schedules the decision, so the level is in play for `seconds` before its result arrives.
  void StartMove() override { Invoke("Decide", seconds); }
};
RW_REGISTER_COMPONENT(ScriptedWalker);

// Play, then start the hero's walk.
constexpr const char* kStart = R"([{"t": 0.5, "click": "PlayBtn"}, {"t": 1.0, "click": "StartBtn"}])";

class GameFlowTest : public testing::Test {
 protected:
  GameFlowTest() : save(temp / "save") {
    // A player past the opening cartoon, whose run starts with a level.
    PreferenceStore(save).SetString("new user", "1");
  }

  // A test that wants to read the ad requests passes its own backend and keeps the pointer;
  // otherwise a fresh one is made, so no record carries over from an earlier run.
  SimResult Run(const std::string& scene, double seconds = 6, std::shared_ptr<ScriptedAdBackend> ads = nullptr,
                const std::string& script = kStart) {
    SimRequest r;
    r.session.data = RW_DATA_DIR;
    r.session.save = save;
    r.session.ads = ads ? ads : std::make_shared<ScriptedAdBackend>();
    r.scene = std::string(RW_TEST_DATA_DIR) + "/game/flow/" + scene + ".json";
    r.input = (temp / "script.json").string();
    // The stream is a temporary and closes at the end of this statement, so the script is
    // completely on disk before RunSim opens it.
    std::ofstream(r.input) << script;
    r.seconds = seconds;
    return RunSim(r);
  }
  // The store lives only inside this call, so it is closed again before Run opens the same folder.
  void Store(const std::string& key, int value) {
    PreferenceStore store(save);
    store.SetInt(key, value);
  }
  // Flattens the events of sort "Stage" into strings of type and position, such as "success 6", in
  // the order of the report.
  static std::vector<std::string> Stage(const SimResult& result) {
    const auto report = nlohmann::json::parse(result.report);
    std::vector<std::string> out;
    for (const auto& e : report["events"])
      if (e["sort"] == "Stage") out.push_back(e["type"].get<std::string>() + " " + e["position"].get<std::string>());
    return out;
  }
  // Must stay declared before `save`: members are initialised in this order, and the path of
  // `save` is built from this folder.
  test::TempDir temp;
  std::filesystem::path save;
};

TEST_F(GameFlowTest, AWinOpensTheWinScreenAndAdvancesTheLevel) {
  // Level 6 is played and won, so the saved level becomes 7 while the stage events still name 6,
  // the level they happened in.
  Store("LastLevel", 6);
  const SimResult r = Run("walk");
  const auto report = nlohmann::json::parse(r.report);
  ASSERT_EQ(r.outcome, "win") << report["log"].dump(1);
  EXPECT_EQ(report["prefs"]["LastLevel"], 7);
  const auto stage = Stage(r);
  EXPECT_NE(std::find(stage.begin(), stage.end(), "success 6"), stage.end()) << nlohmann::json(stage).dump();
  EXPECT_NE(std::find(stage.begin(), stage.end(), "finish 6"), stage.end());
  // Starts false, so a report that lacks the screen fails the test.
  bool winShown = false;
  for (const auto& o : report["objects"])
    if (o["path"] == "Interface/Canvas/WinScreen") winShown = o["active"];
  EXPECT_TRUE(winShown);
}

TEST_F(GameFlowTest, TheReportIsTheTextItsJsonDumpsTo) {
  const SimResult r = Run("walk");
  // The default nlohmann object keeps its keys sorted, so the report's text needs sorted keys as
  // well as an indent of 1 to survive the round trip unchanged.
  EXPECT_EQ(r.report, nlohmann::json::parse(r.report).dump(1));
}

TEST_F(GameFlowTest, SavesCarryOverToTheNextRun) {
  Store("LastLevel", 2);
  ASSERT_EQ(Run("walk").outcome, "win");
  // Uses the same folder: the win moved 2 to 3, and the loss may neither advance that nor set it
  // back.
  const SimResult second = Run("fall");
  EXPECT_EQ(second.outcome, "lost");
  const auto prefs = nlohmann::json::parse(second.report)["prefs"];
  EXPECT_EQ(prefs["LastLevel"], 3) << "a loss keeps the advanced level";
  // One win and one loss make two, so a lost level counts as finished too.
  EXPECT_EQ(prefs["GAME_FINISH_TIMES"], 2);
}

TEST_F(GameFlowTest, FirstLoadOfARunRequestsNoInterstitial) {
  auto ads = std::make_shared<ScriptedAdBackend>();
  Store("LastLevel", 4);
  const SimResult r = Run("fall", 4, ads);
  EXPECT_EQ(r.outcome, "lost");
  EXPECT_TRUE(ads->interstitials.empty()) << "the first level load and the level jump come without one";
  EXPECT_EQ(nlohmann::json::parse(r.report)["prefs"]["Level_load_times"], 2) << "both loads happened from level 4 on";
}

TEST_F(GameFlowTest, TheFirstOutcomeStands) {
  // The scene is written here because the walker needs two opposite outcomes in one run.
  const auto scene = (temp / "twice.json").string();
  std::ofstream(scene) << R"({ "objects": [ { "name": "Main Camera", "tag": "MainCamera", "components": [ { "type": "Camera" } ] },
    { "name": "Player", "tag": "Player", "components": [ { "type": "ScriptedWalker", "outcome": "win", "then": "lost" } ] } ] })";
  SimRequest r;
  r.session.data = RW_DATA_DIR;
  r.session.save = save;
  r.session.ads = std::make_shared<ScriptedAdBackend>();
  r.scene = scene;
  r.input = (temp / "twice_script.json").string();
  std::ofstream(r.input) << kStart;
  r.seconds = 5;
  const SimResult result = RunSim(r);
  EXPECT_EQ(result.outcome, "win");
  const auto stage = Stage(result);
  // The loss is tried 0.2 s after the win, at about 2.2 s of a 5 s run. No "fail" event therefore
  // means it was refused, not that the run ended too early.
  EXPECT_EQ(std::count_if(stage.begin(), stage.end(), [](auto& s) { return s.starts_with("fail"); }), 0);
  EXPECT_EQ(std::count_if(stage.begin(), stage.end(), [](auto& s) { return s.starts_with("finish"); }), 1);
}

TEST_F(GameFlowTest, ContinueAfterAWinRequestsAnInterstitial) {
  auto ads = std::make_shared<ScriptedAdBackend>();
  Store("LastLevel", 2);
  // The win comes at about 2 s, so its screen is up when the click at 4.0 s arrives, and 3 s
  // remain for what follows.
  Run("walk", 7, ads, R"([{"t": 0.5, "click": "PlayBtn"}, {"t": 1.0, "click": "StartBtn"},
                          {"t": 4.0, "click": "ContinueBtn"}])");
  // Comparing the whole list also rules out a second request.
  EXPECT_EQ(ads->interstitials, (std::vector<std::string>{"SarkonIV"}));
}

TEST_F(GameFlowTest, SkippingTheFirstLevelTakesItsGuideAway) {
  // Nothing is stored first, so play begins at level 1 and the skip must leave 2. The button is
  // named by its full path, which ties the click to the lost screen.
  const SimResult r = Run("fall", 6, nullptr, R"([{"t": 0.5, "click": "PlayBtn"}, {"t": 1.0, "click": "StartBtn"},
                                                  {"t": 3.0, "click": "Interface/Canvas/LostScreen/Card/SkipBtn"}])");
  const auto report = nlohmann::json::parse(r.report);
  EXPECT_EQ(report["prefs"]["LastLevel"], 2);
  // Starts true, so a report without the panel fails instead of passing unnoticed.
  bool guideShown = true;
  for (const auto& o : report["objects"])
    if (o["path"] == "Interface/Canvas/GuidePanel") guideShown = o["active"];
  EXPECT_FALSE(guideShown);
}

TEST_F(GameFlowTest, SkipAdvancesByOneWithoutAnInterstitial) {
  auto ads = std::make_shared<ScriptedAdBackend>();
  Store("LastLevel", 3);
  const SimResult r = Run("fall", 6, ads, R"([{"t": 0.5, "click": "PlayBtn"}, {"t": 1.0, "click": "StartBtn"},
                                              {"t": 3.0, "click": "Interface/Canvas/LostScreen/Card/SkipBtn"}])");
  EXPECT_EQ(r.outcome, "lost");
  // The skip is paid for with a video. The outcome stays "lost" although the level moves from 3 to
  // 4.
  EXPECT_EQ(ads->videos, (std::vector<std::string>{"SkipOutside"}));
  EXPECT_TRUE(ads->interstitials.empty());
  EXPECT_EQ(nlohmann::json::parse(r.report)["prefs"]["LastLevel"], 4);
}

}  // namespace
}  // namespace rw

namespace rw {
namespace {

TEST(GameStart, ADuplicateAreaIdStopsStartUpAndLeavesTheStoreAlone) {
  // A data folder like the real one with one area asset too many.
  const test::TempDir temp;
  const auto data = temp / "data";
  std::filesystem::copy(RW_DATA_DIR, data, std::filesystem::copy_options::recursive);
  // An exact copy under a second name gives two assets with the same area id.
  std::filesystem::copy_file(data / "ScriptableObject/Level/1.json", data / "ScriptableObject/Level/1b.json");
  const auto save = temp / "save";
  SimRequest r;
  r.session.data = data;
  r.session.save = save;
  r.seconds = 1;
  const auto report = nlohmann::json::parse(RunSim(r).report);
  bool named = false;
  for (const auto& line : report["log"]) named |= line.get<std::string>().find("duplicate area id1") != std::string::npos;
  EXPECT_TRUE(named) << report["log"].dump(1);
  // The save folder began empty, so any of these keys would show that start-up went on to write
  // after the error.
  EXPECT_FALSE(report["prefs"].contains("LastLevel"));
  EXPECT_FALSE(report["prefs"].contains("area"));
  EXPECT_FALSE(report["prefs"].contains("login"));
}

}  // namespace
}  // namespace rw

namespace rw {
namespace {

// Winning every fifth level with a locked skin and a ready video offers the skin first.
TEST(GameStart, LevelFiveOffersASkinBeforeTheWinScreen) {
  const std::filesystem::path data = RW_DATA_DIR;  // its skins beyond "1" start locked
  const test::TempDir temp;
  const auto save = temp / "save";
  // Seeded once; each run below works on a copy of this database.
  PreferenceStore(save).SetInt("LastLevel", 5);
  std::ofstream(save / "script.json") << R"([{"t": 0.5, "click": "PlayBtn"}, {"t": 1.0, "click": "StartBtn"},
    {"t": 3.5, "click": "Interface/Canvas/UnlockPanel/Card/NoThanksBtn"}])";
  // Runs the level for the given time and returns whether the offer and the win screen are active
  // at its end. The lengths 3 and 4 lie on either side of the click at 3.5 s.
  auto shownAt = [&](double seconds) {
    SimRequest r;
    r.session.data = data;
    // A folder for each length is needed because a win moves LastLevel past 5, and a second run on
    // the same save would no longer play the level that brings the offer.
    r.session.save = save / std::to_string(seconds);
    std::filesystem::create_directories(r.session.save);
    std::filesystem::copy_file(save / "prefs.sqlite", r.session.save / "prefs.sqlite");
    r.scene = std::string(RW_TEST_DATA_DIR) + "/game/flow/walk.json";
    r.input = (save / "script.json").string();
    r.seconds = seconds;
    const auto report = nlohmann::json::parse(RunSim(r).report);
    std::map<std::string, bool> active;
    // An object missing from the report reads as inactive below, since the map's operator[]
    // inserts false.
    for (const auto& o : report["objects"]) active[o["path"]] = o["active"];
    return std::pair(active["Interface/Canvas/UnlockPanel"], active["Interface/Canvas/WinScreen"]);
  };
  // The walk wins 1 s after the start press at 1 s: the offer is up, the win screen waits for it.
  EXPECT_EQ(shownAt(3), std::pair(true, false));
  EXPECT_EQ(shownAt(4), std::pair(false, true)) << "closing the offer opens the win screen 0.1 s later";
}

}  // namespace
}  // namespace rw
