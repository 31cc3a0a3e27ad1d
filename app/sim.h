#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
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
  bool stopAtOutcome = false;  // end the run 2 s after the level is won or lost
  std::string screenshot;      // when set, the last frame is drawn headless into this PNG
};

struct SimResult {
  std::optional<std::string> outcome;  // "win", "lost" or none
  double levelTime = 0;                // game seconds from the level's load to the end of the run
  nlohmann::json report;
};

SimResult RunSim(const SimRequest& request);

// An input script from a file, timed from now, clicking widgets by name through the event system.
std::unique_ptr<InputScript> LoadInputScript(World& world, const std::string& path);

}  // namespace rw
