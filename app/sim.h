#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "app/game_session.h"
#include "engine/input/input_script.h"

namespace rw {

// One headless run of the game on a level with an input script: what `ropewalk sim` prints and
// what `ropewalk check-levels` judges.
struct SimRequest {
  SessionOptions session;
  std::string level;  // a level scene, reached through the game manager as a player would
  std::string scene;  // a scene file from anywhere, played as the level
  std::string input;  // input script; its times count from the level's load
  double seconds = 10;
  int fps = 60;                // drawing rate; outcomes do not depend on it
  bool stopAtOutcome = false;  // end the run 2 s after the level is won or lost
  std::string screenshot;      // when set, the last frame is drawn headless into this PNG
  bool report = true;          // false: the outcome alone (check-levels), no report of the objects
  bool lastInProcess = false;  // the process ends after the run: a throwaway world is left to its exit
};

struct SimResult {
  std::optional<std::string> outcome;  // "win", "lost" or none
  double levelTime = 0;                // game seconds from the level's load to the end of the run
  std::optional<double> outcomeTime;   // game seconds from the level's load to its outcome (stopAtOutcome)
  std::string report;                  // JSON text
};

// Throws when the level or scene fails to load, or the input script is bad: nothing else is played.
SimResult RunSim(const SimRequest& request);
// Throws unless `level` is a level name in the catalogue of the data folder; a path is refused.
void CheckLevelName(const std::filesystem::path& data, const std::string& level);
// Boots the game (scenes/Main.json when there is one) and goes to `level` (a name of the
// catalogue) or `scene` (a name or a scene file); throws unless that scene is the one standing.
void EnterLevel(World& world, const std::string& level, const std::string& scene);

// An input script from a file, timed from now, clicking widgets by name through the event system.
std::unique_ptr<InputScript> LoadInputScript(World& world, const std::string& path);

}  // namespace rw
