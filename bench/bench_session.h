#pragma once
// A whole game for benchmarks: the session the sim uses, on the real data, with a level reached
// through the game manager as a player would reach it.
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "app/game_session.h"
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
inline std::unique_ptr<GameSession> SessionOn(const std::string& level) {
  auto session = std::make_unique<GameSession>(BenchOptions());
  SceneManager::Of(session->world()).LoadScene("Main");
  WaitForLevel(session->world());
  GameManager::Instance.Get()->GoLevel(level);
  WaitForLevel(session->world());
  return session;
}

inline double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace rw::bench
