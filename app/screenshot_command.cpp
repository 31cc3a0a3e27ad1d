/*
 * Registers a command that draws one frame into a PNG by one of two routes: a level is handed to
 * RunSim, while a scene is loaded into a bare World and stepped here. The parser fills a shared
 * ScreenshotOptions, which the action reads when it runs. Failures leave as exceptions, and both
 * routes return 0 on success.
 */
#include <cmath>
#include <memory>
#include <stdexcept>

#include "app/command_line.h"
#include "app/commands.h"
#include "app/data_folder.h"
#include "app/sim.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/base/log.h"
#include "engine/render/offscreen_device.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_manager.h"

namespace rw {
namespace {

struct ScreenshotOptions {
  std::string scene;
  std::string level;
  std::string input;
  std::filesystem::path save;
  std::string lang;
  double at = 0;
  std::string out;
  std::filesystem::path data;  // empty: found as FindDataFolder says
  int width = 750;
  int height = 1334;
  int fps = 60;
  uint64_t seed = 1;
  bool debug = false;
};

// A level goes through the whole game, interface and all, as the sim plays it.
int TakeLevelScreenshot(const ScreenshotOptions& o) {
  SimRequest r;
  r.session.data = o.data;
  r.session.save = o.save;
  r.session.seed = o.seed;
  r.session.lang = o.lang;
  r.session.debug = o.debug;
  r.level = o.level;
  r.input = o.input;
  // RunSim plays at least one frame, so a time of 0 still shows the level one step after its load.
  r.seconds = o.at;
  r.fps = o.fps;
  r.screenshot = o.out;
  RunSim(r);
  return 0;
}

// A scene alone: loaded headless, run up to game time `at`, the last frame drawn.
int TakeSceneScreenshot(const ScreenshotOptions& o) {
  // Seeded before the scene loads, so random numbers drawn during loading repeat from run to run
  // as well.
  Random::Seed(o.seed);
  // Made before the world: a world unwound by an error still lets go of its textures there.
  auto device = MakeOffscreenDevice({o.width, o.height});
  World world({FindDataFolder(o.data)});
  {
    // The command reports a failed load itself, in one line.
    const auto quiet = Log::SetSink([](LogLevel, std::string_view) {});
    SceneManager::Of(world).LoadScene(o.scene);
    Log::SetSink(quiet);
  }
  // LoadScene leaves its failure in loadError; without this check the run would go on and save a
  // picture of a scene that never loaded.
  if (!SceneManager::Of(world).loadError().empty()) throw std::runtime_error(SceneManager::Of(world).loadError());
  auto& renderer = world.system<RenderSystem>();
  // Rounded to the nearest whole step: 0.5 s at 60 fps gives 30 steps, 0.01 s gives 1 and 0.008 s
  // gives 0.
  const int64_t frames = std::llround(o.at * o.fps);
  for (int64_t i = 0; i < frames; ++i) {
    // Only the last step has a device to draw into: with 30 steps it is attached at i = 29, before
    // the Advance that draws.
    if (i == frames - 1) renderer.Attach(device.get());
    world.Advance(1.0 / o.fps);
  }
  // With no steps the loop never attached the device, so the scene is drawn as loaded, with no
  // game time passed.
  if (frames == 0) {
    renderer.Attach(device.get());
    renderer.Render(world);
  }
  renderer.Attach(nullptr);
  if (!device->SavePng(o.out)) throw std::runtime_error("cannot write " + o.out);
  return 0;
}

}  // namespace

void AddScreenshotCommand(CommandLine& commands) {
  auto o = std::make_shared<ScreenshotOptions>();
  commands
      .Add("screenshot", "Draw the frame at a game time headless and save it as PNG",
           [o] {
             // Equal means both empty or both given. Excludes already covers the pair given
             // together, so this catches a run with neither.
             if (o->scene.empty() == o->level.empty()) throw std::invalid_argument("give --scene or --level");
             return o->level.empty() ? TakeSceneScreenshot(*o) : TakeLevelScreenshot(*o);
           })
      .Text("--scene", o->scene, "scene name under data/scenes/ or a scene file, alone")
      .Text("--level", o->level, "a level name of the catalogue, played through the game with its interface")
      .Excludes("--scene", "--level")
      .Text("--input", o->input, "input script for --level (JSON)")
      .Path("--save", o->save, "save folder for --level (default: a fresh temporary one)")
      .Choice("--lang", o->lang, {"en", "zh"}, "en or zh, for --level")
      .Seconds("--at", o->at, kMostSeconds, "game time in seconds")
      .Text("--out", o->out, "PNG file to write")
      .Required()
      .Path("--data", o->data, "the data folder")
      .Whole("--width", o->width, 1, 8192, "pixels")
      .Whole("--height", o->height, 1, 8192, "pixels")
      .Whole("--fps", o->fps, 1, kMostFps, "frames drawn a second (outcomes do not depend on it)")
      .Seed("--seed", o->seed, "random seed")
      .Flag("--debug", o->debug, "a debug run: the level jump and the frame rate are shown");
}

}  // namespace rw
