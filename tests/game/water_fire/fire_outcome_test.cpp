/*
 * Runs short levels through RunSim to pin down when fires end a level, and with what outcome.
 * Scene builds the level's JSON, Play writes it to a folder of its own and runs it, and a
 * FireScript inside the level acts on the fires at set times. The test gets no handle on the
 * running world, so the script's winPending field comes back to Play through the report.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/sim.h"
#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "game/core/game_manager.h"
#include "game/gameplay/water_fire/fire_source.h"
#include "game/services/scripted_ad_backend.h"

namespace rw {
namespace {

// Puts fires out (or flares them) at set times of the level, and notes whether a win is pending
// right after the last call.
class FireScript : public Behaviour {
 public:
  Ref<FireSource> first, second;
  float firstAt = 1, secondAt = 2;
  bool flareFirst = false;
  bool winPending = false;  // a win was asked for by the second call
  // These names are the keys the scene JSON sets and the report gives back. Play looks winPending
  // up by that key, so a rename here must be made there and in Scene too.
  void Fields(FieldVisitor& v) override {
    v("first", first);
    v("second", second);
    v("firstAt", firstAt);
    v("secondAt", secondAt);
    v("flareFirst", flareFirst);
    v("winPending", winPending);
  }
  void Methods(MethodTable& m) override {
    m("First", [this] {
      // Lost has to come before Save, so that Save meets a fire that has already flared. The other
      // way round the fire would simply go out.
      if (flareFirst) first->Lost();
      first->Save();
    });
    m("Second", [this] {
      GameManager* game = GameManager::Instance.Get();
      game->CancelInvoke("Win");  // only what this call asks for counts
      second->Save();
      // Read within the same call as Save, before the win's half-second delay can run out and
      // leave nothing pending.
      winPending = game->IsInvoking("Win");
    });
  }
  void Start() override {
    Invoke("First", firstAt);
    Invoke("Second", secondAt);
  }
};
// Lets the scene JSON create the component by the type name "FireScript".
RW_REGISTER_COMPONENT(FireScript);

// `fires` is a JSON array, `script` names the object whose fire the second call saves, and `extra`
// is spliced in behind the last object, so it must start with a comma. The static bodies keep both
// fires in place.
std::string Scene(const std::string& fires, const std::string& script, const std::string& extra = "") {
  return R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
    {"name": "FireA", "template": "templates/water_fire/Fire", "position": [-2, 0],
     "components": [{"type": "Rigidbody2D", "bodyType": "Static"}]},
    {"name": "FireB", "template": "templates/water_fire/Fire", "position": [2, 0],
     "components": [{"type": "Rigidbody2D", "bodyType": "Static"}]},
    {"name": "FireManager", "components": [{"type": "FireManager", "fires": )" +
         fires + R"(}]},
    {"name": "Script", "components": [{"type": "FireScript", "first": {"ref": "FireA", "component": "FireSource"},
      "second": {"ref": ")" + script + R"(", "component": "FireSource"}, "firstAt": 1, "secondAt": 2}]})" +
         extra + "]}";
}

struct FireRun {
  SimResult result;
  bool winPending = false;
};

// `name` and the process id make up the folder name, so test processes running side by side don't
// share files.
FireRun Play(const std::string& name, const std::string& scene, double seconds = 5) {
  const auto dir = std::filesystem::temp_directory_path() / ("rw_fire_" + name + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "scene.json") << scene;
  std::ofstream(dir / "input.json") << "[]";
  SimRequest r;
  r.session.data = RW_DATA_DIR;
  r.session.save = dir / "save";
  r.session.ads = std::make_shared<ScriptedAdBackend>();
  r.scene = (dir / "scene.json").string();
  r.input = (dir / "input.json").string();
  r.seconds = seconds;
  // `seconds` is only the limit for a level that reaches no outcome.
  r.stopAtOutcome = true;
  FireRun run{RunSim(r)};
  const auto report = nlohmann::json::parse(run.result.report);
  // winPending stays false if no object has the path "Script".
  for (const auto& o : report["objects"])
    if (o["path"] == "Script") run.winPending = o["components"]["FireScript"]["winPending"];
  std::filesystem::remove_all(dir);
  return run;
}

constexpr const char* kBoth = R"([{"ref": "FireA", "component": "FireSource"}, {"ref": "FireB", "component": "FireSource"}])";
constexpr const char* kOnlyA = R"([{"ref": "FireA", "component": "FireSource"}])";

TEST(FireOutcome, TwoFiresWinHalfASecondAfterTheSecondGoesOut) {
  const FireRun run = Play("two", Scene(kBoth, "FireB"));
  ASSERT_EQ(run.result.outcome, "win") << nlohmann::json::parse(run.result.report)["log"].dump(1);
  ASSERT_TRUE(run.result.outcomeTime);
  // The second fire is saved at 2 s, and 2 + 0.5 = 2.5. A win set off by the first fire alone
  // would come at about 1.5.
  EXPECT_NEAR(*run.result.outcomeTime, 2.5, 0.05) << "not after the first fire, 0.5 s after the second";
  EXPECT_TRUE(run.winPending);
}

TEST(FireOutcome, PuttingOutAFireTwiceOrAFlaredFireAsksForNothing) {
  struct Case {
    const char* name;
    bool flare;
  } cases[] = {{"twice", false}, {"flared", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string scene = Scene(kOnlyA, "FireA");
    // 13 is the length of the text being replaced, which must match what Scene writes. If it isn't
    // found, replace throws std::out_of_range.
    if (c.flare) scene.replace(scene.find("\"secondAt\": 2"), 13, "\"secondAt\": 2, \"flareFirst\": true");
    const FireRun run = Play(c.name, scene, 4);
    EXPECT_FALSE(run.winPending);
    EXPECT_EQ(run.result.outcome, c.flare ? std::nullopt : std::optional<std::string>("win"));
  }
}

TEST(FireOutcome, FireReachingOilLosesHalfASecondLater) {
  // The fire drops from just above the oil: it is there within a few steps.
  const std::string oil = R"(, {"name": "Oil", "template": "templates/water_fire/Oil", "position": [0, -3]},
    {"name": "Falling", "template": "templates/water_fire/Fire", "position": [0, -2.9]})";
  const FireRun run = Play("oil", Scene(kBoth, "FireB", oil), 4);
  ASSERT_EQ(run.result.outcome, "lost") << nlohmann::json::parse(run.result.report)["log"].dump(1);
  ASSERT_TRUE(run.result.outcomeTime);
  // The level is lost before the script's first call at 1 s, so only the falling fire can have
  // caused it.
  EXPECT_NEAR(*run.result.outcomeTime, 0.5, 0.1);
}

}  // namespace
}  // namespace rw
