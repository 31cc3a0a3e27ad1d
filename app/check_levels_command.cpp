#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fmt/format.h>
#include <iostream>
#include <unistd.h>

#include "app/command_line.h"
#include "app/commands.h"
#include "app/sim.h"

namespace rw {
namespace {

namespace fs = std::filesystem;

struct CheckOptions {
  SessionOptions session;
  double seconds = 40;
  int fps = 60;
  std::string only;  // a level name: check just its scripts
};

// "level3.lose.json" must lose level3; "level3.json" must win it.
struct Script {
  fs::path path;
  std::string level;
  std::string expected;
};

std::vector<Script> FindScripts(const fs::path& folder, const std::string& only) {
  if (!fs::is_directory(folder)) throw std::runtime_error(folder.string() + ": no solutions folder");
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
  SimRequest request;
  request.session = o.session;
  request.session.save = fs::temp_directory_path() / fmt::format("ropewalk-check-{}-{}", ::getpid(), index);
  request.level = s.level;
  request.input = s.path.string();
  request.seconds = o.seconds;
  request.stopAtOutcome = true;
  request.fps = o.fps;
  const auto begin = std::chrono::steady_clock::now();
  std::string outcome = "none", error;
  double levelTime = 0;
  try {
    SimResult result = RunSim(request);
    if (result.outcome) outcome = *result.outcome;
    levelTime = result.outcomeTime.value_or(result.levelTime);
  } catch (const std::exception& e) {
    outcome = "error";
    error = e.what();
  }
  fs::remove_all(request.session.save);
  if (!error.empty()) std::cerr << s.path.filename().string() << ": " << error << "\n";
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  const bool ok = outcome == s.expected;
  std::cout << fmt::format("{:<4} {:<24} {:<5} (expected {:<4}) at {:6.2f} s  wall {:5.2f} s\n", ok ? "ok" : "FAIL",
                           s.path.filename().string(), outcome, s.expected, levelTime, wall);
  return ok;
}

int CheckLevels(const CheckOptions& o) {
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

void AddCheckLevelsCommand(CommandLine& commands) {
  auto o = std::make_shared<CheckOptions>();
  commands
      .Add("check-levels", "Play every script of data/solutions headless: <level>.json must win, "
                           "<level>.lose.json must lose",
           [o] { return CheckLevels(*o); })
      .Path("--data", o->session.data, "the data folder")
      .Seconds("--seconds", o->seconds, kMostSeconds, "game seconds a script may take")
      .Whole("--fps", o->fps, 1, kMostFps, "frames drawn a second (outcomes do not depend on it)")
      .Text("--level", o->only, "check only this level's scripts");
}

}  // namespace rw
