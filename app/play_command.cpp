#include <chrono>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

#include "app/command_line.h"
#include "app/commands.h"
#include "app/data_folder.h"
#include "app/game_session.h"
#include "app/headless_demo.h"
#include "app/level_watcher.h"
#include "app/sim.h"
#include "app/window_loop.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/platform/window.h"
#include "engine/scene/scene_manager.h"

namespace rw {
namespace {

struct PlayOptions {
  SessionOptions session;
  std::string scene = "Main";
  std::string level;
  bool watch = false;  // --level is then a level file, played again on each save
  bool headless = false;
  double seconds = -1;  // headless only: unset runs until the game quits
};

// The first scene, or the level through the game; a failed load ends the run.
void Enter(World& world, const PlayOptions& o) {
  if (!o.level.empty()) {
    EnterLevel(world, o.watch ? "" : o.level, o.watch ? o.level : "");
    return;
  }
  SceneManager::Of(world).LoadScene(o.scene);
  if (!SceneManager::Of(world).loadError().empty()) throw std::runtime_error(SceneManager::Of(world).loadError());
}

// The game's window: its place is kept in the save folder, its icon comes from the data.
WindowOptions DesktopWindow(const SessionOptions& session) {
  WindowOptions w;
  // Only the path: a machine without a display must not get a save folder from asking.
  w.stateFile = Platform::UserDataPath(session.save) / WindowState::kFileName;
  w.icon = session.data / "art/icon.svg";
  return w;
}

using Clock = std::chrono::steady_clock;

void RunWindow(World& world, Window& window, LevelWatcher* watcher) {
  WindowLoop loop(world, window);
  const auto begin = Clock::now();
  while (loop.Step())
    if (watcher) watcher->Poll(std::chrono::duration<double>(Clock::now() - begin).count());
}

// Watched headless, the game keeps to the clock so that each save meets the level where it is.
void RunWatchedHeadless(World& world, LevelWatcher& watcher, std::optional<double> seconds) {
  const auto begin = Clock::now();
  for (int64_t frame = 1; !Platform::quitRequested() && (!seconds || frame * World::kGameFrame <= *seconds); ++frame) {
    world.Advance(World::kGameFrame);
    const auto due = begin + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frame * World::kGameFrame));
    std::this_thread::sleep_until(due);
    watcher.Poll(std::chrono::duration<double>(Clock::now() - begin).count());
  }
}

int Play(PlayOptions o) {
  o.session.seedFromClock = true;
  o.session.data = FindDataFolder(o.session.data);
  if (!o.level.empty()) CheckLevelName(o.session.data, o.level);  // before the save folder is opened
  std::unique_ptr<Window> window;
  if (!o.headless) {
    try {
      window = std::make_unique<Window>(DesktopWindow(o.session));
    } catch (const std::exception& e) {
      std::cout << "No display available (" << e.what() << "): playing the levels headless instead." << std::endl;
      return RunHeadlessDemo(o.session.data) == 0 ? 0 : 1;
    }
  }
  if (o.watch && o.level.empty()) throw std::runtime_error("--watch needs --level FILE.json");
  GameSession session(o.session);
  Enter(session.world(), o);
  std::unique_ptr<LevelWatcher> watcher = o.watch ? std::make_unique<LevelWatcher>(session.world(), o.level) : nullptr;
  const auto seconds = o.seconds >= 0 ? std::optional<double>(o.seconds) : std::nullopt;
  if (window)
    RunWindow(session.world(), *window, watcher.get());
  else if (watcher)
    RunWatchedHeadless(session.world(), *watcher, seconds);
  else
    session.RunHeadless(seconds);
  return 0;
}

}  // namespace

void AddPlayCommand(CommandLine& commands) {
  auto o = std::make_shared<PlayOptions>();
  commands.AddDefault("play", "Play the game (the default)", [o] { return Play(*o); })
      .Flag("--headless", o->headless, "run without a window")
      .Flag("--debug", o->session.debug, "show the level jump and the frame rate")
      .Seconds("--seconds", o->seconds, 1e9, "headless: stop after this many game seconds (default: until the game quits)")
      .Path("--data", o->session.data, "the data folder")
      .Path("--save", o->session.save, "the save folder (default: the user data folder)")
      .Choice("--lang", o->session.lang, {"en", "zh"}, "en or zh")
      .Text("--scene", o->scene, "first scene (default Main)")
      .Text("--level", o->level, "a level name of the catalogue, reached through the game (a level file with --watch)")
      .Flag("--watch", o->watch, "play the --level file, and again on each save of it or of what it uses")
      .Excludes("--scene", "--level");
}

}  // namespace rw
