#include <CLI/CLI.hpp>

#include <cmath>
#include <iostream>

#include "app/commands.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input_script.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_device.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_manager.h"

namespace {

struct ScreenshotOptions {
  std::string scene;
  double at = 0;
  std::string out;
  std::string input;
  std::string data = "data";
  int width = 750;
  int height = 1334;
  uint64_t seed = 1;
};

// Loads the scene headless, steps fixed 1/60 frames up to game time `at`, and draws the last one.
int TakeScreenshot(const ScreenshotOptions& o) {
  rw::Random::Seed(o.seed);
  rw::World world({o.data});
  world.scenes().LoadScene(o.scene);
  if (!o.input.empty()) {
    auto script = std::make_unique<rw::InputScript>(rw::InputScript::Load(o.input));
    script->SetStartTime(world.time().time);
    script->SetMapping([&world](glm::vec2 p) {
      const rw::Camera* camera = rw::Camera::main(world);
      return camera ? camera->WorldToScreen(p) : p;
    }, {});
    world.input().SetSource(std::move(script));
  }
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
  cmd->add_option("--scene", options->scene, "scene name under data/scenes/ or a scene file")->required();
  cmd->add_option("--at", options->at, "game time in seconds")->check(CLI::NonNegativeNumber);
  cmd->add_option("--out", options->out, "PNG file to write")->required();
  cmd->add_option("--input", options->input, "input script (JSON)");
  cmd->add_option("--data", options->data, "the data folder");
  cmd->add_option("--width", options->width, "pixels")->check(CLI::PositiveNumber);
  cmd->add_option("--height", options->height, "pixels")->check(CLI::PositiveNumber);
  cmd->add_option("--seed", options->seed, "random seed");
  cmd->callback([options] {
    int code = 1;
    try {
      code = TakeScreenshot(*options);
    } catch (const std::exception& e) {
      std::cerr << "screenshot: " << e.what() << "\n";
    }
    if (code != 0) throw CLI::RuntimeError(code);
  });
}
