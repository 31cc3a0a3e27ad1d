#include <CLI/CLI.hpp>

#include <iostream>

#include "app/commands.h"
#include "app/sim.h"

void AddSimCommand(CLI::App& app) {
  auto request = std::make_shared<rw::SimRequest>();
  CLI::App* cmd = app.add_subcommand("sim", "Run the game headless on a level with an input script; print a JSON report");
  auto* level = cmd->add_option("--level", request->level, "level scene, reached through the game manager");
  cmd->add_option("--scene", request->scene, "scene file (or name) played as the level")->excludes(level);
  cmd->add_option("--input", request->input, "input script (JSON)");
  cmd->add_option("--seconds", request->seconds, "game seconds to run")->check(CLI::NonNegativeNumber);
  cmd->add_option("--data", request->session.data, "the data folder");
  cmd->add_option("--save", request->session.save, "save folder (default: a fresh temporary one)");
  cmd->add_option("--lang", request->session.lang, "en or zh")->check(CLI::IsMember({"en", "zh"}));
  cmd->add_option("--seed", request->session.seed, "random seed");
  cmd->callback([request] {
    try {
      std::cout << rw::RunSim(*request).report.dump(1) << "\n";
    } catch (const std::exception& e) {
      std::cerr << "sim: " << e.what() << "\n";
      throw CLI::RuntimeError(1);
    }
  });
}
