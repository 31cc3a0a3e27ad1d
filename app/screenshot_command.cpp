#include <CLI/CLI.hpp>

#include <cmath>
#include <iostream>

#include "app/commands.h"
#include "app/data_folder.h"
#include "app/sim.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/offscreen_device.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_manager.h"

namespace {

struct ScreenshotOptions {
  std::string scene;
  std::string level;
  std::string input;
  std::string save;
  std::string lang;
  double at = 0;
  std::string out;
  std::string data;  // empty: found as FindDataFolder says
  int width = 750;
  int height = 1334;
  uint64_t seed = 1;
  bool debug = false;
};

// Loads the scene headless, steps fixed 1/60 frames up to game time `at`, and draws the last one.
// A level goes through the whole game, interface and all, as the sim plays it.
int TakeLevelScreenshot(const ScreenshotOptions& o) {
  rw::SimRequest r;
  r.session.data = o.data;
  r.session.save = o.save;
  r.session.seed = o.seed;
  r.session.lang = o.lang;
  r.session.debug = o.debug;
  r.level = o.level;
  r.input = o.input;
  r.seconds = o.at;
  r.screenshot = o.out;
  rw::RunSim(r);
  return 0;
}

int TakeScreenshot(const ScreenshotOptions& o) {
  if (!o.level.empty()) return TakeLevelScreenshot(o);
  rw::Random::Seed(o.seed);
  rw::World world({rw::FindDataFolder(o.data)});
  rw::SceneManager::Of(world).LoadScene(o.scene);
  if (rw::SceneManager::Of(world).activeSceneName().empty()) return 1;  // the loader logged why
  auto device = rw::MakeOffscreenDevice({o.width, o.height});
  auto& renderer = world.system<rw::RenderSystem>();
  const int frames = static_cast<int>(std::lround(o.at * 60));
  for (int i = 0; i < frames; ++i) {
    if (i == frames - 1) renderer.Attach(device.get());
    world.Frame(1.0 / 60);
  }
  if (frames == 0) {
    renderer.Attach(device.get());
    renderer.Render(world);
  }
  renderer.Attach(nullptr);
  return device->SavePng(o.out) ? 0 : 1;
}

}  // namespace

void AddScreenshotCommand(CLI::App& app) {
  auto options = std::make_shared<ScreenshotOptions>();
  CLI::App* cmd = app.add_subcommand("screenshot", "Draw the frame at a game time headless and save it as PNG");
  auto* scene = cmd->add_option("--scene", options->scene, "scene name under data/scenes/ or a scene file, alone");
  auto* level = cmd->add_option("--level", options->level, "a level, played through the game with its interface");
  scene->excludes(level);
  cmd->add_option("--input", options->input, "input script for --level (JSON)");
  cmd->add_option("--save", options->save, "save folder for --level (default: a fresh temporary one)");
  cmd->add_option("--lang", options->lang, "en or zh, for --level")->check(CLI::IsMember({"en", "zh"}));
  cmd->add_option("--at", options->at, "game time in seconds")->check(CLI::NonNegativeNumber);
  cmd->add_option("--out", options->out, "PNG file to write")->required();
  cmd->add_option("--data", options->data, "the data folder");
  cmd->add_option("--width", options->width, "pixels")->check(CLI::PositiveNumber);
  cmd->add_option("--height", options->height, "pixels")->check(CLI::PositiveNumber);
  cmd->add_option("--seed", options->seed, "random seed");
  cmd->add_flag("--debug", options->debug, "a debug run: the level jump and the frame rate are shown");
  cmd->callback([options] {
    if (options->scene.empty() && options->level.empty()) throw CLI::ValidationError("--scene or --level is required");
    int code = 1;
    try {
      code = TakeScreenshot(*options);
    } catch (const std::exception& e) {
      std::cerr << "screenshot: " << e.what() << "\n";
    }
    if (code != 0) throw CLI::RuntimeError(code);
  });
}
