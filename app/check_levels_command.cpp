/*
 * Plays recorded input scripts against their levels without a window and turns the results into an
 * exit code. CheckLevels resolves the data folder, FindScripts derives the level and the expected
 * outcome from each file name, and CheckOne plays a script once per drawing rate through PlayOnce.
 * A script passes only when every play ends as expected and the times agree between rates. One
 * play counter runs through the whole check, so that each play gets its own save folder.
 */
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fmt/format.h>
#include <iostream>
#include <unistd.h>

#include "app/command_line.h"
#include "app/commands.h"
#include "app/data_folder.h"
#include "app/sim.h"

namespace rw {
namespace {

namespace fs = std::filesystem;

constexpr double kSameTime = 0.05;  // game seconds an outcome may move between drawing rates

struct CheckOptions {
  SessionOptions session;
  double seconds = 40;
  std::vector<int> fps{60};
  std::string only;  // a level name: check just its scripts
};

// "level3.lose.json" must lose level3; "level3.json" must win it.
struct Script {
  fs::path path;
  std::string level;
  std::string expected;
};

// The file name alone decides both fields. "level3.lose.json" has 16 characters and loses 10,
// "level3.json" has 11 and loses 5, and both leave "level3".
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
  // Directory iteration has no defined order, so sorting keeps the output the same between runs.
  // Paths compare as text: level10 comes before level2.
  std::sort(scripts.begin(), scripts.end(), [](const Script& a, const Script& b) { return a.path < b.path; });
  return scripts;
}

struct Played {
  std::string outcome = "none";
  double at = 0;  // game seconds from the level's load to its outcome (or to the end)
};

// An exception becomes the outcome "error", which matches neither "win" nor "lost", so the script
// fails while the remaining ones still play.
Played PlayOnce(const CheckOptions& o, const Script& s, int fps, int index) {
  SimRequest request;
  request.session = o.session;
  // The process id keeps two runs at once apart and the index keeps the plays of one run apart, so
  // no play starts from the progress of another.
  request.session.save = fs::temp_directory_path() / fmt::format("ropewalk-check-{}-{}", ::getpid(), index);
  request.session.scratchSave = true;
  request.level = s.level;
  request.input = s.path.string();
  request.seconds = o.seconds;
  request.stopAtOutcome = true;
  request.fps = fps;
  request.report = false;
  Played played;
  try {
    SimResult result = RunSim(request);
    if (result.outcome) played.outcome = *result.outcome;
    played.at = result.outcomeTime.value_or(result.levelTime);
  } catch (const std::exception& e) {
    played.outcome = "error";
    std::cerr << s.path.filename().string() << ": " << e.what() << "\n";
  }
  // Placed after the catch so that the folder also goes when the play threw.
  fs::remove_all(request.session.save);
  return played;
}

// The script at every rate asked for: the expected outcome each time, at the same game time.
bool CheckOne(const CheckOptions& o, const Script& s, int& index) {
  const auto begin = std::chrono::steady_clock::now();
  bool ok = true;
  // Start values beyond any game time, so the first play replaces both.
  double earliest = 1e300, latest = -1e300;
  std::string outcome, times;
  for (const int fps : o.fps) {
    const Played played = PlayOnce(o, s, fps, index++);
    ok &= played.outcome == s.expected;
    // Keeps the first outcome until one misses, then shows the latest miss: win, none, win at
    // three rates prints "none".
    if (outcome.empty() || played.outcome != s.expected) outcome = played.outcome;
    earliest = std::min(earliest, played.at);
    latest = std::max(latest, played.at);
    times += fmt::format("{}{:.2f} s at {} fps", times.empty() ? "" : ", ", played.at, fps);
  }
  // 12.30 s and 12.34 s differ by 0.04 and pass; 12.30 s and 12.40 s fail even if both plays won.
  const bool sameTime = latest - earliest <= kSameTime;
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  std::cout << fmt::format("{:<4} {:<24} {:<5} (expected {:<4}) {}{}  wall {:5.2f} s\n",
                           ok && sameTime ? "ok" : "FAIL", s.path.filename().string(), outcome, s.expected, times,
                           sameTime ? "" : " (the drawing rate changed the time)", wall);
  return ok && sameTime;
}

int CheckLevels(CheckOptions o) {
  o.session.data = rw::FindDataFolder(o.session.data);
  const std::vector<Script> scripts = FindScripts(o.session.data / "solutions", o.only);
  // A --level that matches no script ends here too, so a mistyped name is not reported as a
  // success.
  if (scripts.empty()) {
    std::cerr << "check-levels: no scripts in " << (o.session.data / "solutions").string() << "\n";
    return 1;
  }
  int failed = 0, index = 0;
  for (const Script& s : scripts) failed += !CheckOne(o, s, index);
  std::cout << fmt::format("{} of {} scripts ended as expected\n", scripts.size() - failed, scripts.size());
  return failed ? 1 : 0;
}

}  // namespace

void AddCheckLevelsCommand(CommandLine& commands) {
  // The options are bound by reference and filled during parsing, after this function has
  // returned. The copy of the pointer in the lambda keeps them alive until then.
  auto o = std::make_shared<CheckOptions>();
  commands
      .Add("check-levels", "Play every script of data/solutions headless: <level>.json must win, "
                           "<level>.lose.json must lose",
           [o] { return CheckLevels(*o); })
      .Path("--data", o->session.data, "the data folder")
      .Seconds("--seconds", o->seconds, kMostSeconds, "game seconds a script may take")
      .Wholes("--fps", o->fps, 1, kMostFps, "frames drawn a second, one or more (each script plays at each)")
      .Text("--level", o->only, "check only this level's scripts");
}

}  // namespace rw
