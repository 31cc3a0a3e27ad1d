#include "app/game_session.h"

#include <chrono>

#include "engine/assets/object_builder.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scene_manager.h"
#include "game/services/service_settings.h"
#include "game/services/tamzor_analytics_manager.h"
#include "game/services/tamzor_utils.h"

namespace rw {

GameSession::GameSession(SessionOptions options) : options_(std::move(options)) {
  if (options_.captureLog)
    Log::SetSink([this](LogLevel level, std::string_view line) {
      log_.push_back((level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "") +
                     std::string(line));
    });
  Random::Seed(options_.seedFromClock
                   ? static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())
                   : options_.seed);
  const auto saveFolder = Platform::UserDataFolder(options_.save);
  prefs_ = std::make_unique<PreferenceStore>(saveFolder);
  PlayerPrefs::Use(prefs_.get());
  world_ = std::make_unique<World>(WorldOptions{options_.data});
  TamzorUtils::Configure(ServiceSettings::Load(world_->assets()));
  TamzorUtils::LoadRemoteParameters(saveFolder / "remote_params.json");
  TamzorAnalyticsManager::Instance().Start(saveFolder, TamzorUtils::settings().appToken);
}

GameSession::~GameSession() {
  world_.reset();
  PlayerPrefs::Use(nullptr);
  prefs_.reset();
  if (options_.captureLog) Log::SetSink(nullptr);
}

void GameSession::RunHeadless(double seconds) {
  const int frames = static_cast<int>(std::lround(seconds * 60));
  for (int i = 0; i < frames && !Platform::quitRequested(); ++i) world_->Frame(1.0 / 60);
}

nlohmann::json GameSession::Report() const {
  nlohmann::json events = nlohmann::json::array();
  for (const auto& r : TamzorAnalyticsManager::Instance().records())
    if (r.kind == "design")
      events.push_back({{"category", r.category}, {"action", r.action}, {"label", r.label}});
    else if (r.kind == "attribution")
      events.push_back({{"attribution", r.action}});
  nlohmann::json prefs = nlohmann::json::object();
  for (const auto& entry : prefs_->Entries())
    std::visit([&](const auto& v) { prefs[entry.key] = v; }, entry.value);
  nlohmann::json objects = nlohmann::json::array();
  for (GameObject* root : world_->roots()) objects.push_back(DumpObject(*root, &world_->assets()));
  return {{"scene", world_->scenes().activeSceneName()},
          {"time", world_->time().time},
          {"log", log_},
          {"events", events},
          {"prefs", prefs},
          {"objects", objects}};
}

}  // namespace rw
