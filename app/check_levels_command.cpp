#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fmt/format.h>
#include <iostream>
#include <unistd.h>

#include "app/commands.h"
#include "app/data_folder.h"
#include "app/sim.h"

namespace {

namespace fs = std::filesystem;

struct CheckOptions {
  rw::SessionOptions session;
  double seconds = 40;
  std::string only;  // a level name: check just its scripts
};

// "level3.lose.json" must lose level3; "level3.json" must win it.
struct Script {
  fs::path path;
  std::string level;
  std::string expected;
};

std::vector<Script> FindScripts(const fs::path& folder, const std::string& only) {
  if (!fs::is_directory(folder)) throw std::runtime_error("no solutions folder " + folder.string());
  std::vector<Script> scripts;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string file = entry.path().filename().string();
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    const bool lose = file.ends_with(".lose.json");
    const std::string level = file.substr(0, file.size() - (lose ? 10 : 5));
    if (!only.empty() && level != only) continue;
    scripts.push_back({entry.path(), level, lose ? "lost" : "win"});
  }
  std::sort(scripts.begin(), scripts.end(), [](const Script& a, const Script& b) { return a.path < b.path; });
  return scripts;
}

bool CheckOne(const CheckOptions& o, const Script& s, int index) {
  rw::SimRequest request;
  request.session = o.session;
  request.session.save = fs::temp_directory_path() / fmt::format("ropewalk-check-{}-{}", ::getpid(), index);
  request.level = s.level;
  request.input = s.path.string();
  request.seconds = o.seconds;
  request.stopAtOutcome = true;
  const auto begin = std::chrono::steady_clock::now();
  std::string outcome = "none", error;
  double levelTime = 0;
  try {
    rw::SimResult result = rw::RunSim(request);
    if (result.outcome) outcome = *result.outcome;
    levelTime = result.levelTime;
  } catch (const std::exception& e) {
    outcome = "error";
    error = e.what();
  }
  fs::remove_all(request.session.save);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  const bool ok = outcome == s.expected;
  std::cout << fmt::format("{:<4} {:<24} {:<5} (expected {:<4}) game {:5.1f} s  wall {:5.2f} s{}\n", ok ? "ok" : "FAIL",
                           s.path.filename().string(), outcome, s.expected, levelTime, wall,
                           error.empty() ? "" : "  " + error);
  return ok;
}

int CheckLevels(CheckOptions o) {
  o.session.data = rw::FindDataFolder(o.session.data);
  const std::vector<Script> scripts = FindScripts(o.session.data / "solutions", o.only);
  if (scripts.empty()) {
    std::cerr << "check-levels: no scripts in " << (o.session.data / "solutions").string() << "\n";
    return 1;
  }
  int failed = 0, index = 0;
  for (const Script& s : scripts) failed += !CheckOne(o, s, index++);
  std::cout << fmt::format("{} of {} scripts ended as expected\n", scripts.size() - failed, scripts.size());
  return failed ? 1 : 0;
}

}  // namespace

void AddCheckLevelsCommand(CLI::App& app) {
  auto options = std::make_shared<CheckOptions>();
  CLI::App* cmd = app.add_subcommand("check-levels", "Play every script of data/solutions headless: <level>.json must win, "
                                                     "<level>.lose.json must lose");
  cmd->add_option("--data", options->session.data, "the data folder");
  cmd->add_option("--seconds", options->seconds, "game seconds a script may take")->check(CLI::PositiveNumber);
  cmd->add_option("--level", options->only, "check only this level's scripts");
  cmd->callback([options] {
    int code = 1;
    try {
      code = CheckLevels(*options);
    } catch (const std::exception& e) {
      std::cerr << "check-levels: " << e.what() << "\n";
    }
    if (code != 0) throw CLI::RuntimeError(code);
  });
}
