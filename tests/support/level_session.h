#pragma once
// A headless game run standing in a level as a player reaches it: the scripted service, log
// lines kept, on `save` (or a save folder of its own).
#include <filesystem>
#include <memory>
#include <string>

#include "app/game_session.h"
#include "app/sim.h"
#include "game/services/scripted_ad_backend.h"
#include "support/temp_dir.h"

namespace rw::test {

class LevelSession {
 public:
  explicit LevelSession(const std::string& level, const std::string& scene = "", std::filesystem::path save = {}) {
    SessionOptions options;
    options.data = RW_DATA_DIR;
    options.save = save.empty() ? temp_.path() : save;
    options.captureLog = true;
    options.ads = std::make_shared<ScriptedAdBackend>();
    session_ = std::make_unique<GameSession>(options);
    EnterLevel(session_->world(), level, scene);
  }
  World& world() { return session_->world(); }

 private:
  TempDir temp_;
  std::unique_ptr<GameSession> session_;
};

}  // namespace rw::test
