#include <CLI/CLI.hpp>

#include <iostream>

#include "app/commands.h"
#include "app/game_session.h"
#include "engine/core/world.h"
#include "engine/input/input_script.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"

namespace {

struct SimOptions {
  rw::SessionOptions session;
  std::string scene;
  std::string input;
  double seconds = 10;
};

int RunSim(SimOptions o) {
  o.session.captureLog = true;
  if (o.session.save.empty())
    o.session.save = std::filesystem::temp_directory_path() / ("ropewalk-sim-" + std::to_string(::getpid()));
  rw::GameSession session(o.session);
  rw::World& world = session.world();
  world.scenes().LoadScene(o.scene);
  if (!o.input.empty()) {
    auto script = std::make_unique<rw::InputScript>(rw::InputScript::Load(o.input));
    script->SetStartTime(world.time().time);
    // Script points are world coordinates; the pointer reads screen pixels of the main camera.
    script->SetMapping([&world](glm::vec2 p) {
      const rw::Camera* camera = rw::Camera::main(world);
      return camera ? camera->WorldToScreen(p) : p;
    }, {});
    world.input().SetSource(std::move(script));
  }
  session.RunHeadless(o.seconds);
  std::cout << session.Report().dump(1) << "\n";
  return 0;
}

}  // namespace

void AddSimCommand(CLI::App& app) {
  auto options = std::make_shared<SimOptions>();
  CLI::App* cmd = app.add_subcommand("sim", "Run the game headless on a scene with an input script; print a JSON report");
  cmd->add_option("--scene", options->scene, "scene name under data/scenes/ or a scene file")->required();
  cmd->add_option("--input", options->input, "input script (JSON)");
  cmd->add_option("--seconds", options->seconds, "game seconds to run")->check(CLI::NonNegativeNumber);
  cmd->add_option("--data", options->session.data, "the data folder");
  cmd->add_option("--save", options->session.save, "save folder (default: a fresh temporary one)");
  cmd->add_option("--lang", options->session.lang, "en or zh")->check(CLI::IsMember({"en", "zh"}));
  cmd->add_option("--seed", options->session.seed, "random seed");
  cmd->callback([options] {
    int code = 1;
    try {
      code = RunSim(*options);
    } catch (const std::exception& e) {
      std::cerr << "sim: " << e.what() << "\n";
    }
    if (code != 0) throw CLI::RuntimeError(code);
  });
}
