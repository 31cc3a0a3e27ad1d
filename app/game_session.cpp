#include "app/game_session.h"

#include <chrono>
#include <cmath>
#include <cstdint>

#include "app/data_folder.h"
#include "engine/assets/assets.h"
#include "engine/assets/object_builder.h"
#include "engine/audio/audio_device.h"
#include "engine/base/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scene_manager.h"
#include "game/core/event_manager.h"
#include "game/core/level_manager.h"
#include "game/debug/debug_only.h"
#include "game/localization/language_manager.h"
#include "game/meta/collection_manager.h"
#include "game/meta/skin_manager.h"
#include "game/save/save_manager.h"
#include "game/services/desktop_ad_backend.h"
#include "game/services/service_settings.h"
#include "game/services/tamzor_ad_manager.h"
#include "game/services/tamzor_analytics_manager.h"
#include "game/services/tamzor_utils.h"

namespace rw {

GameSession::GameSession(SessionOptions options) : options_(std::move(options)) {
  options_.data = FindDataFolder(options_.data);
  if (options_.captureLog)
    Log::SetSink([this](LogLevel level, std::string_view line) {
      if (!Log::Shown(level)) return;
      const char* prefix = level == LogLevel::Error     ? "error: "
                           : level == LogLevel::Warning ? "warning: "
                           : level == LogLevel::Debug   ? "debug: "
                                                        : "";
      log_.push_back(prefix + std::string(line));
    });
  Random::Seed(options_.seedFromClock
                   ? static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())
                   : options_.seed);
  const auto saveFolder = Platform::UserDataFolder(options_.save);
  prefs_ = std::make_unique<PreferenceStore>(
      saveFolder, options_.scratchSave ? PreferenceStore::Durability::Scratch : PreferenceStore::Durability::Synced);
  PlayerPrefs::Use(prefs_.get());
  // A run starts from fresh global state, also when a process runs several (tests).
  EventManager::ResetInstance();
  LevelManager::ResetInstance();
  SaveManager::ResetInstance();
  SkinManager::ResetInstance();
  CollectionManager::ResetInstance();
  TamzorAnalyticsManager::Instance().ClearRecords();
  LanguageManager::SetOverride(options_.lang);
  DebugOnly::debugRun = options_.debug;
  AudioDevice::SkipMixer(options_.unheard);
  world_ = std::make_unique<World>(WorldOptions{options_.data});
  TamzorAdManager::Instance().SetBackend(options_.ads ? options_.ads : std::make_shared<DesktopAdBackend>(*world_));
  TamzorUtils::FirstLoadLevel = true;
  TamzorUtils::Configure(ServiceSettings::Load(Assets::Of(*world_)));
  TamzorUtils::LoadRemoteParameters(saveFolder / "remote_params.json");
  TamzorAnalyticsManager::Instance().SetLogFolder(saveFolder);
}

GameSession::~GameSession() {
  TamzorAdManager::Instance().SetBackend(nullptr);
  world_.reset();
  PlayerPrefs::Use(nullptr);
  prefs_.reset();
  if (options_.captureLog) Log::SetSink(nullptr);
}

void GameSession::RunHeadless(std::optional<double> seconds) {
  const int64_t frames = seconds ? std::llround(*seconds / World::kGameFrame) : INT64_MAX;
  for (int64_t i = 0; i < frames && !Platform::quitRequested(); ++i) world_->Advance(World::kGameFrame);
}

namespace {

// Every live object, parents before children, with its path and its components' declared fields
// by type (a second of a type is "Type#2"). Built in place: nothing is copied.
void DumpTree(const GameObject& object, const std::string& parentPath, const Assets& assets, nlohmann::json& out) {
  const std::string path = parentPath.empty() ? object.name : parentPath + "/" + object.name;
  nlohmann::json& entry = out.emplace_back(DumpObject(object, &assets, false));
  entry.erase("scale");
  entry["path"] = path;
  nlohmann::json components = nlohmann::json::object();
  for (auto& c : entry["components"]) {
    std::string type = c["type"].get<std::string>();
    c.erase("type");
    std::string key = type;
    for (int n = 2; components.contains(key); ++n) key = type + "#" + std::to_string(n);
    components[key] = std::move(c);
  }
  entry["components"] = std::move(components);
  for (Transform* child : object.transform().children()) DumpTree(child->gameObject(), path, assets, out);
}

}  // namespace

nlohmann::json GameSession::Report() const {
  nlohmann::json events = nlohmann::json::array();
  for (const auto& r : TamzorAnalyticsManager::Instance().records())
    if (r.kind == "design")
      events.push_back({{"sort", r.category}, {"type", r.action}, {"position", r.label}, {"extra", r.value}});
  nlohmann::json prefs = nlohmann::json::object();
  for (const auto& entry : prefs_->Entries())
    std::visit([&](const auto& v) { prefs[entry.key] = v; }, entry.value);
  nlohmann::json report = nlohmann::json::object();
  report["outcome"] = nullptr;
  report["scene"] = SceneManager::Of(*world_).activeSceneName();
  report["time"] = world_->time().time;
  report["log"] = log_;
  report["events"] = std::move(events);
  report["prefs"] = std::move(prefs);
  nlohmann::json& objects = report["objects"] = nlohmann::json::array();
  for (GameObject* root : world_->roots()) DumpTree(*root, "", Assets::Of(*world_), objects);
  return report;
}

}  // namespace rw
