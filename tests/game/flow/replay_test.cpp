// The player's wins kept as replays: recorded from live input, kept when shortest, written so a
// killed process never leaves half a file, and played back at another drawing rate.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "app/sim.h"
#include "engine/base/json_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_script.h"
#include "engine/platform/atomic_file.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/meta/replay_store.h"
#include "support/level_session.h"
#include "support/temp_prefs.h"

namespace rw {
namespace {

using test::ReadBytes;
using test::TempDir;

// Plays a level's solution as a live player would at `fps` drawings a second: events pushed
// between drawings, taps as a press and a lift. Returns the save folder's replay of the level.
std::filesystem::path WinAsAPlayer(const std::filesystem::path& save, const std::string& level, int fps) {
  test::LevelSession session(level, "", save);
  World& world = session.world();
  const InputScript solution = InputScript::Load(std::filesystem::path(RW_DATA_DIR) / "solutions" / (level + ".json"));
  Input& input = Input::Of(world);
  // The solution's times count from here, not from the zero of the world's clock.
  const double start = world.time().time;
  size_t next = 0;
  std::optional<glm::vec2> lift;
  // Gives up after 12 s of drawings, which is 1728 rounds at 144.
  for (int i = 0; i < 12 * fps && GameManager::Instance->outcome() == LevelOutcome::None; ++i) {
    // The end of the next game frame in the solution's time. Actions due by then are pushed before
    // the drawing that may run that frame; the 1e-9 absorbs rounding in the summed clock.
    const double nextFrame = world.time().time - start + World::kGameFrame;
    // The lift of a click waits one drawing, so press and lift are never pushed together. It goes
    // ahead of newly due actions to keep the events in order.
    if (lift) input.Push({InputEvent::Type::PointerUp, *lift}), lift.reset();
    while (next < solution.actions().size() && solution.actions()[next].t <= nextFrame + 1e-9) {
      const auto& a = solution.actions()[next++];
      Camera* camera = world.system<RenderSystem>().mainCamera();
      // The points are in world space and converted at the moment of use, because the camera may
      // have moved since the last action. Without a camera they are taken as screen points.
      const glm::vec2 screen = camera ? camera->WorldToScreen(a.point) : a.point;
      using K = InputScript::Action::Kind;
      if (a.kind == K::Press) input.Push({InputEvent::Type::PointerDown, screen});
      if (a.kind == K::Drag) input.Push({InputEvent::Type::PointerMove, screen});
      if (a.kind == K::Release) input.Push({InputEvent::Type::PointerUp, screen});
      if (a.kind == K::Click) {
        // A target that has no click point now is passed over, and its click is not tried again.
        const auto at = world.system<EventSystem>().ClickPoint(a.target);
        if (at) input.Push({InputEvent::Type::PointerDown, *at}), lift = *at;
      }
    }
    // Advances by a drawing, not a game frame: at 144 a call can be too short to run one, and
    // `next` keeps actions from being pushed twice.
    world.Advance(1.0 / fps);
  }
  EXPECT_EQ(GameManager::Instance->outcome(), LevelOutcome::Win) << level << " was not won live";
  // Plays one more second after the outcome, so the game can act on the win before the session
  // closes.
  for (int i = 0; i < fps; ++i) world.Advance(1.0 / fps);
  // PathOf is given no folder, so it is asked while the session on `save` is still open.
  return ReplayStore::PathOf(level);
}

// Plays the file in a run that isn't given the recording's save folder. The 14 s exceed the 12 s a
// recording may take.
SimResult Watch(const std::filesystem::path& replay, const std::string& level, int fps) {
  SimRequest request;
  request.session.data = RW_DATA_DIR;
  request.level = level;
  request.input = replay.string();
  request.seconds = 14;
  request.fps = fps;
  request.stopAtOutcome = true;
  return RunSim(request);
}

TEST(Replay, AWinRecordedAt144IsAWinPlayedAt30) {
  TempDir save;
  for (const std::string level : {"level1", "level2"}) {
    // Many more drawings than at playback, so a replay tied to the count of drawings rather than
    // to time would go wrong at 30.
    const auto replay = WinAsAPlayer(save.path(), level, 144);
    ASSERT_TRUE(std::filesystem::exists(replay)) << level;
    const nlohmann::json actions = ReadJsonFile(replay, replay.string());
    ASSERT_TRUE(actions.is_array() && !actions.empty()) << level;
    EXPECT_EQ(Watch(replay, level, 30).outcome, "win") << level << ": " << actions.dump();
  }
}

TEST(Replay, TheWinScreensButtonPlaysTheKeptWinWithoutCountingItAgain) {
  TempDir save;
  // This session has ended when the next one opens the same folder, which then holds a kept win.
  WinAsAPlayer(save.path(), "level1", 60);
  test::LevelSession session("level1", "", save.path());
  World& world = session.world();
  const auto replay = ReplayStore::PathOf("level1");
  auto script = LoadInputScript(world, replay.string());
  // The script's times start at zero while the world's clock is already running, so they are
  // shifted to begin now.
  script->SetStartTime(world.time().time);
  Input::Of(world).SetSource(std::move(script));
  const auto until = [&](const std::function<bool()>& done) {
    for (int i = 0; i < 20 * 60 && !done(); ++i) world.Advance(World::kGameFrame);
    return done();
  };
  GameObject* button = nullptr;
  // The lambda also stores the button it finds, which is pressed further down.
  ASSERT_TRUE(until([&] { return (button = world.Find("ReplayBtn")) && button->activeInHierarchy(); }));
  // Read after the first win has been counted, so counting the replay as well would change it.
  const int reached = LevelManager::Instance().LastLevel();
  // With the script gone, the next win can only come from the playback the button starts.
  Input::Of(world).SetSource(nullptr);
  button->GetComponent<Button>()->Press();
  const Ref<GameObject> winScreen = GameManager::Instance->winScreen;
  // The old screen must go before the new one is awaited; otherwise the second wait would be met
  // at once by the win already on show.
  ASSERT_TRUE(until([&] { return !winScreen->activeInHierarchy(); })) << "the level did not reload";
  ASSERT_TRUE(until([&] { return winScreen->activeInHierarchy(); })) << "the replay did not win";
  EXPECT_EQ(LevelManager::Instance().LastLevel(), reached);
}

TEST(Replay, OnlyAShorterWinReplacesTheKeptOne) {
  test::TempPrefs prefs;
  // The time inside marks which offer reached the file: 5.0 is kept, 6.0 refused, and 4.0 replaces
  // it, so script(3) must be found.
  const auto script = [](double t) { return nlohmann::json::array({{{"t", t}, {"release", true}}}); };
  EXPECT_TRUE(ReplayStore::Offer("level3", script(1), 5.0));
  EXPECT_FALSE(ReplayStore::Offer("level3", script(2), 6.0));
  EXPECT_TRUE(ReplayStore::Offer("level3", script(3), 4.0));
  EXPECT_EQ(ReadJsonFile(ReplayStore::PathOf("level3"), "replay"), script(3));
  // A level name that would lead out of the folder gets no path.
  EXPECT_TRUE(ReplayStore::PathOf("../level3").empty());
}

// A child rewrites the file between two contents until it is killed at a random moment.
TEST(Replay, AWriterKilledMidWayLeavesTheOldFileOrTheNew) {
  TempDir folder;
  const auto file = folder / "replays" / "level1.json";
  // One MiB each, so a write takes long enough to be interrupted. As each is a single repeated
  // letter, a mixed or shortened file equals neither.
  const std::string a(1 << 20, 'a'), b(1 << 20, 'b');
  WriteFileAtomically(file, a);
  for (int round = 0; round < 6; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child never leaves this loop, so it can't return into the test runner; only the kill
    // ends it.
    if (child == 0) {
      for (int i = 0;; ++i) WriteFileAtomically(file, i % 2 ? a : b);
    }
    // The wait grows from 20 to 85 ms over the six rounds, so the kills fall at different points
    // of a write.
    std::this_thread::sleep_for(std::chrono::milliseconds(20 + 13 * round));
    ::kill(child, SIGKILL);
    // Waiting for the child before reading makes sure that no writer is left.
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::string now = ReadBytes(file);
    EXPECT_TRUE(now == a || now == b) << "torn at round " << round << ": " << now.size() << " bytes";
  }
}

}  // namespace
}  // namespace rw
