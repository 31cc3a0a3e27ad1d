/*
 * Registers the headless run: the parser fills a shared SimRequest, RunSim plays it, and the
 * report goes to standard output.
 */
#include <cstdio>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "app/commands.h"
#include "app/sim.h"

namespace rw {

void AddSimCommand(CommandLine& commands) {
  // Shared because the action runs after this function has returned; its copy of the pointer keeps
  // the request alive.
  auto r = std::make_shared<SimRequest>();
  // Takes effect in RunSim only together with scratchSave, which is set there when no --save is
  // given.
  r->lastInProcess = true;
  commands
      .Add("sim", "Run the game headless on a level with an input script; print a JSON report",
           [r] {
             // Made whole, then written at once: a stream takes it in thousands of small writes.
             std::string text = RunSim(*r).report;
             text += '\n';
             std::fwrite(text.data(), 1, text.size(), stdout);
             // A lost level also ends in 0: the outcome is told by the report, and failures leave
             // RunSim as exceptions.
             return 0;
           })
      .Text("--level", r->level, "a level name of the catalogue, reached through the game manager")
      .Text("--scene", r->scene, "scene file (or name) played as the level")
      .Excludes("--level", "--scene")
      .Text("--input", r->input, "input script (JSON)")
      .Seconds("--seconds", r->seconds, kMostSeconds, "game seconds to run")
      .Whole("--fps", r->fps, 1, kMostFps, "frames drawn a second (outcomes do not depend on it)")
      .Path("--data", r->session.data, "the data folder")
      .Path("--save", r->session.save, "save folder (default: a fresh temporary one)")
      .Choice("--lang", r->session.lang, {"en", "zh"}, "en or zh")
      .Seed("--seed", r->session.seed, "random seed");
}

}  // namespace rw
