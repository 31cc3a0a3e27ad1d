#pragma once
// A whole game for benchmarks: the session the sim uses, on the real data, with a level reached
// through the game manager as a player would reach it.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "app/sim.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "game/core/game_manager.h"
#include "game/services/scripted_ad_backend.h"

namespace rw::bench {

constexpr double kFrame = 1.0 / 60;

inline SessionOptions BenchOptions() {
  SessionOptions options;
  options.data = RW_DATA_DIR;
  options.save = std::filesystem::temp_directory_path() / ("ropewalk-bench-" + std::to_string(::getpid()));
  options.captureLog = true;
  options.ads = std::make_shared<ScriptedAdBackend>();
  return options;
}

// Frames until the game manager has no load under way; the frames it took.
inline int WaitForLevel(World& world) {
  for (int frames = 1; frames < 20 * 60; ++frames) {
    world.Frame(kFrame);
    const GameManager* gm = GameManager::Instance.Get();
    if (!gm || !gm->loading()) return frames;
  }
  throw std::runtime_error("the level did not load within 20 s");
}

// The interface up, then `level` loaded.
inline std::unique_ptr<GameSession> SessionOn(const std::string& level, SessionOptions options = BenchOptions()) {
  auto session = std::make_unique<GameSession>(std::move(options));
  EnterLevel(session->world(), level, "");
  return session;
}

// The levels that have a winning script, in catalogue order (level2 after level1, level10 after level9).
inline std::vector<std::string> LevelsWithSolutions() {
  std::vector<std::string> levels;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(RW_DATA_DIR) / "solutions")) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with(".json") && !name.ends_with(".lose.json")) levels.push_back(entry.path().stem().string());
  }
  std::sort(levels.begin(), levels.end(), [](const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
  return levels;
}

inline std::string SolutionOf(const std::string& level) { return std::string(RW_DATA_DIR) + "/solutions/" + level + ".json"; }

inline double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace rw::bench
