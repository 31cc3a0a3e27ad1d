#include <iostream>
#include <memory>
#include <optional>

#include "app/command_line.h"
#include "app/commands.h"
#include "app/data_folder.h"
#include "app/game_session.h"
#include "app/headless_demo.h"
#include "app/sim.h"
#include "app/window_loop.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/platform/window.h"
#include "engine/scene/scene_manager.h"

namespace rw {
namespace {

struct PlayOptions {
  SessionOptions session;
  std::string scene = "Main";
  std::string level;
  bool headless = false;
  double seconds = -1;  // headless only: unset runs until the game quits
};

// The first scene, or the level through the game; a failed load ends the run.
void Enter(World& world, const PlayOptions& o) {
  if (!o.level.empty()) {
    EnterLevel(world, o.level, "");
    return;
  }
  SceneManager::Of(world).LoadScene(o.scene);
  if (!SceneManager::Of(world).loadError().empty()) throw std::runtime_error(SceneManager::Of(world).loadError());
}

int Play(PlayOptions o) {
  o.session.seedFromClock = true;
  o.session.data = FindDataFolder(o.session.data);
  std::unique_ptr<Window> window;
  if (!o.headless) {
    try {
      window = std::make_unique<Window>();
    } catch (const std::exception& e) {
      std::cout << "No display available (" << e.what() << "): playing the levels headless instead." << std::endl;
      return RunHeadlessDemo(o.session.data) == 0 ? 0 : 1;
    }
  }
  GameSession session(o.session);
  Enter(session.world(), o);
  if (window) {
    WindowLoop loop(session.world(), *window);
    while (loop.Step()) {
    }
  } else
    session.RunHeadless(o.seconds >= 0 ? std::optional<double>(o.seconds) : std::nullopt);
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
      .Text("--level", o->level, "a level name of the catalogue, reached through the game")
      .Excludes("--scene", "--level");
}

}  // namespace rw
