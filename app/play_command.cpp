#include <CLI/CLI.hpp>

#include <iostream>

#include "app/commands.h"
#include "app/game_session.h"
#include "app/headless_demo.h"
#include "app/window_loop.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/platform/window.h"
#include "engine/scene/scene_manager.h"

namespace {

struct PlayOptions {
  rw::SessionOptions session;
  std::string scene = "Main";
  bool headless = false;
  double seconds = 0;  // headless only: 0 runs until the game quits
};

int Play(PlayOptions o) {
  o.session.seedFromClock = true;
  std::unique_ptr<rw::Window> window;
  if (!o.headless) {
    try {
      window = std::make_unique<rw::Window>();
    } catch (const std::exception& e) {
      const auto shots = std::filesystem::temp_directory_path() / "ropewalk-demo";
      std::cout << "No display available (" << e.what() << "): playing the levels headless instead.\n"
                << "Screenshots of the win screens go to " << shots.string() << std::endl;
      return rw::RunHeadlessDemo(o.session.data, shots) == 0 ? 0 : 1;
    }
  }
  rw::GameSession session(o.session);
  rw::World& world = session.world();
  world.scenes().LoadScene(o.scene);
  if (!window) {
    session.RunHeadless(o.seconds > 0 ? o.seconds : 1e9);
    return 0;
  }
  rw::WindowLoop loop(world, *window);
  while (loop.Step()) {
  }
  return 0;
}

}  // namespace

void AddPlayCommand(CLI::App& app, bool& playRequested) {
  auto options = std::make_shared<PlayOptions>();
  CLI::App* cmd = app.add_subcommand("play", "Play the game (the default)");
  for (CLI::App* target : {&app, cmd}) {
    target->add_flag("--headless", options->headless, "run without a window");
    target->add_option("--seconds", options->seconds, "headless: stop after this many seconds");
    target->add_option("--data", options->session.data, "the data folder");
    target->add_option("--save", options->session.save, "the save folder (default: the user data folder)");
    target->add_option("--lang", options->session.lang, "en or zh")->check(CLI::IsMember({"en", "zh"}));
    target->add_option("--scene", options->scene, "first scene (default Main)");
  }
  cmd->callback([&playRequested] { playRequested = true; });
  app.final_callback([options, &app, &playRequested] {
    if (!playRequested && !app.get_subcommands().empty()) return;
    int code = 1;
    try {
      code = Play(*options);
    } catch (const std::exception& e) {
      std::cerr << "ropewalk: " << e.what() << "\n";
    }
    if (code != 0) throw CLI::RuntimeError(code);
  });
}
