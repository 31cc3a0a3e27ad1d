#pragma once
// A whole game run for flow tests: the interface scene on a save folder of its own, stepped frame
// by frame, with input scripts fed as a player would.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "app/game_session.h"
#include "app/sim.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/offscreen_device.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_manager.h"
#include "game/core/game_manager.h"
#include "game/services/scripted_ad_backend.h"
#include "support/temp_dir.h"

namespace rw::test {

class GameRun {
 public:
  static constexpr double kFrame = 1.0 / 60;

  // `prepare` writes into the store before the game starts (an existing player's save).
  explicit GameRun(const std::string& name, const std::function<void(PreferenceStore&)>& prepare = nullptr,
                   std::shared_ptr<ScriptedAdBackend> ads = std::make_shared<ScriptedAdBackend>(), const std::string& lang = "en")
      : folder_(temp_ / name), ads(ads) {
    if (prepare) {
      PreferenceStore store(folder_);
      prepare(store);
    }
    SessionOptions options;
    options.data = RW_DATA_DIR;
    options.save = folder_;
    options.captureLog = true;
    options.ads = ads;
    options.lang = lang;
    session_ = std::make_unique<GameSession>(options);
    SceneManager::Of(world()).LoadScene("Main");
    Step();
  }
  ~GameRun() { session_.reset(); }

  World& world() { return session_->world(); }
  GameManager& game() { return *GameManager::Instance.Get(); }
  const std::string& scene() { return SceneManager::Of(world()).activeSceneName(); }
  double now() { return world().time().time; }

  void Step(double seconds = kFrame) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) world().Frame(kFrame);
  }
  // Steps until `done` holds; returns the game time it took, or -1 after `limit` seconds.
  double Until(const std::function<bool()>& done, double limit = 30) {
    const double start = now();
    while (!done()) {
      if (now() - start > limit) return -1;
      world().Frame(kFrame);
    }
    return now() - start;
  }
  bool Active(const std::string& name) {
    GameObject* go = world().Find(name);
    return go && go->activeInHierarchy();
  }
  // Plays an input script (JSON text) from now, clicks by object name as a finger would.
  void Play(const std::string& script) {
    const auto file = folder_ / ("script" + std::to_string(++scripts_) + ".json");
    std::ofstream(file) << script;
    PlayFile(file);
  }
  void PlayFile(const std::filesystem::path& file) { Input::Of(world()).SetSource(LoadInputScript(world(), file.string())); }
  void Click(const std::string& name) { Play(R"([{"t": 0, "click": ")" + name + R"("}])"); Step(3 * kFrame); }
  int Prefs(const std::string& key, int fallback) { return session_->prefs().GetInt(key, fallback); }
  std::string Prefs(const std::string& key, const std::string& fallback) {
    return session_->prefs().GetString(key, fallback);
  }
  std::string Report() { return session_->Report(); }
  // The next frame drawn headless into `file` (for looking at a screen).
  void Shot(const std::filesystem::path& file) {
    auto device = MakeOffscreenDevice({750, 1334});
    auto& render = world().system<RenderSystem>();
    render.Attach(device.get());
    Step();
    device->SavePng(file);
    render.Attach(nullptr);
  }

 private:
  TempDir temp_;
  std::filesystem::path folder_;
  std::unique_ptr<GameSession> session_;
  int scripts_ = 0;

 public:
  std::shared_ptr<ScriptedAdBackend> ads;
};

}  // namespace rw::test
