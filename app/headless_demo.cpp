/*
 * Plays the winning script of each level in number order through RunSim and counts those that do
 * not end in "win". The levels share one temporary save folder, removed at the end, while the
 * screenshots stay in a fixed folder where a later run writes over them.
 */
#include "app/headless_demo.h"

#include <algorithm>
#include <iostream>
#include <regex>
#include <unistd.h>

#include "app/sim.h"

namespace rw {

int RunHeadlessDemo(const std::filesystem::path& data) {
  const auto temp = std::filesystem::temp_directory_path();
  const auto shots = temp / "ropewalk-demo";
  const auto save = temp / ("ropewalk-demo-save-" + std::to_string(::getpid()));
  std::vector<std::pair<int, std::string>> levels;
  // regex_match needs the whole name to fit, so "level3.lose.json" is left out.
  const std::regex name("level([0-9]+)\\.json");
  if (std::filesystem::is_directory(data / "solutions"))
    for (const auto& entry : std::filesystem::directory_iterator(data / "solutions")) {
      std::smatch m;
      const std::string file = entry.path().filename().string();
      // The number is kept for sorting, which puts level2 before level10. The name reuses the
      // matched digits, so any leading zeros survive.
      if (std::regex_match(file, m, name)) levels.emplace_back(std::stoi(m[1]), "level" + m[1].str());
    }
  std::sort(levels.begin(), levels.end());
  std::filesystem::create_directories(shots);
  // endl flushes, here and after each level, so progress shows while the demo is still running.
  std::cout << "Screenshots of the win screens go to " << shots.string() << std::endl;
  int failures = 0;
  for (const auto& [number, level] : levels) {
    SimRequest r;
    r.session.data = data;
    r.session.save = save;
    r.session.scratchSave = true;  // the demo's own folder, removed at the end
    r.level = level;
    r.input = (data / "solutions" / (level + ".json")).string();
    r.seconds = 60;
    r.stopAtOutcome = true;
    r.screenshot = (shots / (level + ".png")).string();
    r.report = false;
    const SimResult result = RunSim(r);
    // A run that reaches 60 game seconds without an outcome counts as "none", and so as a failure.
    const std::string outcome = result.outcome.value_or("none");
    failures += outcome != "win";
    std::cout << level << ": " << outcome << " after " << result.levelTime << " s, " << r.screenshot << std::endl;
  }
  std::filesystem::remove_all(save);
  if (levels.empty()) std::cout << "no level has a solution script in " << (data / "solutions") << "\n";
  return failures;
}

}  // namespace rw
