/*
 * Sets up one run of the game, advances it without a window and describes its state as JSON. The
 * constructor points process-wide state (log sink, random generator, preferences, managers,
 * service settings) at this session, and the destructor detaches what refers to its members.
 * Because that state is shared, two sessions must not overlap in one process. RunHeadless steps
 * the world frame by frame. Report walks the world, the log, the analytics records and the
 * preference store, so it needs a session that still holds its world.
 */
#include "app/game_session.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>

#include "app/data_folder.h"
#include "engine/assets/assets.h"
#include "engine/assets/codecs.h"
#include "engine/audio/audio_device.h"
#include "engine/base/json_writer.h"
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
  // Done first because it throws when no folder is found, and at this point no global state has
  // been changed yet.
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
  // PlayerPrefs gets a plain pointer while the session owns the store, which is why the destructor
  // clears it before freeing the store.
  PlayerPrefs::Use(prefs_.get());
  // A run starts from fresh global state, also when a process runs several (tests).
  EventManager::ResetInstance();
  LevelManager::ResetInstance();
  SaveManager::ResetInstance();
  SkinManager::ResetInstance();
  CollectionManager::ResetInstance();
  TamzorAnalyticsManager::Instance().ClearRecords();
  // These settings are static, so they are assigned on every run, even to their defaults;
  // otherwise a later session would inherit the values of an earlier one.
  LanguageManager::SetOverride(options_.lang);
  DebugOnly::debugRun = options_.debug;
  AudioDevice::SkipMixer(options_.unheard);
  world_ = std::make_unique<World>(WorldOptions{options_.data});
  // The default backend takes a reference to the world, so it can only be made once the world
  // exists.
  TamzorAdManager::Instance().SetBackend(options_.ads ? options_.ads : std::make_shared<DesktopAdBackend>(*world_));
  TamzorUtils::FirstLoadLevel = true;
  TamzorUtils::Configure(ServiceSettings::Load(Assets::Of(*world_)));
  TamzorUtils::LoadRemoteParameters(saveFolder / "remote_params.json");
  TamzorAnalyticsManager::Instance().SetLogFolder(saveFolder);
}

// Takes things down in dependency order. The ad backend goes before the world it may refer to, and
// the world goes while the preference store is still in use, so objects being destroyed can still
// reach it. The log sink goes last and so still catches lines written during the teardown.
GameSession::~GameSession() {
  TamzorAdManager::Instance().SetBackend(nullptr);
  world_.reset();
  PlayerPrefs::Use(nullptr);
  prefs_.reset();
  if (options_.captureLog) Log::SetSink(nullptr);
}

// world_ is null afterwards, so world(), RunHeadless and Report must not be used any more. The
// destructor copes, since resetting an empty pointer does nothing.
void GameSession::LeaveWorldToExit() {
  // Freeing every object, component and cached document one by one was 5-8 % of a short sim.
  static auto* left = new std::vector<std::unique_ptr<World>>();
  left->push_back(std::move(world_));
}

void GameSession::RunHeadless(std::optional<double> seconds) {
  // Counts whole frames instead of adding up time, so rounding errors do not build up. If a frame
  // were 1/60 s, 40 s would give 2400 frames, and llround keeps a quotient of 2399.9999 from
  // losing one. Without a limit only a quit request ends the loop.
  const int64_t frames = seconds ? std::llround(*seconds / World::kGameFrame) : INT64_MAX;
  // The quit request is tested before each frame, so one made earlier runs no frame at all.
  for (int64_t i = 0; i < frames && !Platform::quitRequested(); ++i) world_->Advance(World::kGameFrame);
}

namespace {

void WriteVector(const glm::vec3& v, JsonWriter& out) {
  out.BeginArray();
  for (int i = 0; i < 3; ++i) out.Number(v[i]);
  out.EndArray();
}

// An object's components by type (a second of a type is "Type#2"), each with its declared fields.
void WriteComponents(const GameObject& object, WriteContext& ctx, std::vector<NamedField>& fields, JsonWriter& out) {
  std::vector<std::pair<std::string, const Component*>> keyed;
  for (auto& c : object.components()) {
    // The transform is left out here because WriteTree writes its position and rotation itself.
    if (c.get() == &object.transform()) continue;
    const std::string type(TypeRegistry::NameOf(*c));
    std::string key = type;
    // Numbers follow the object's component order, before the sort: three components of type Door
    // become "Door", "Door#2" and "Door#3".
    for (int n = 2; std::any_of(keyed.begin(), keyed.end(), [&](const auto& k) { return k.first == key; }); ++n)
      key = type + "#" + std::to_string(n);
    keyed.emplace_back(std::move(key), c.get());
  }
  // Text order, as in a JSON object, so "Door#10" comes before "Door#2".
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  out.BeginObject();
  for (const auto& [key, component] : keyed) {
    const Component* c = component;  // the browser build cannot capture a structured binding
    out.Key(key);
    ListFields([&](FieldVisitor& v) { const_cast<Component*>(c)->Fields(v); }, fields);
    // The type is the key; a behaviour's state is its own, whatever a field of that name says.
    auto* behaviour = dynamic_cast<const Behaviour*>(c);
    // A field called "enabled" is dropped for behaviours only; on any other component it is
    // ordinary data and stays.
    std::erase_if(fields, [&](const NamedField& f) {
      return std::string_view(f.name) == "type" || (behaviour && std::string_view(f.name) == "enabled");
    });
    // The FieldRef below points at this local, so it must live until WriteFieldsText has run.
    bool enabled = behaviour && behaviour->enabled();
    if (behaviour) fields.push_back({"enabled", FieldRef{&enabled, &Codec<bool>::Get()}});
    WriteFieldsText(fields, ctx, out);
  }
  out.EndObject();
}

// Every live object, parents before children, with its path and its components.
void WriteTree(const GameObject& object, const std::string& parentPath, WriteContext& ctx, std::vector<NamedField>& fields,
               JsonWriter& out) {
  const std::string path = parentPath.empty() ? object.name : parentPath + "/" + object.name;
  const Transform& t = object.transform();
  const auto& layers = object.world().project().layers;
  out.BeginObject();
  out.Key("active");
  out.Bool(object.activeSelf());
  out.Key("components");
  WriteComponents(object, ctx, fields, out);
  out.Key("layer");
  // A layer without a name in the project is written as its number. With three names, layer 1
  // gives the second name and layer 7 gives 7. A negative layer turns into a huge unsigned value
  // and is written as a number too.
  if (layers.size() > static_cast<size_t>(object.layer)) out.String(layers[object.layer]);
  else out.Integer(object.layer);
  out.Key("name");
  out.String(object.name);
  out.Key("path");
  out.String(path);
  out.Key("position");
  // Relative to the parent, like the rotation below, not in world space.
  WriteVector(t.localPosition(), out);
  out.Key("rotation");
  WriteVector(t.localEulerAngles(), out);
  out.Key("tag");
  out.String(object.tag);
  out.EndObject();
  for (Transform* child : t.children()) WriteTree(child->gameObject(), path, ctx, fields, out);
}

}  // namespace

std::string GameSession::Report(const std::optional<std::string>& outcome) const {
  nlohmann::json events = nlohmann::json::array();
  for (const auto& r : TamzorAnalyticsManager::Instance().records())
    if (r.kind == "design")
      events.push_back({{"sort", r.category}, {"type", r.action}, {"position", r.label}, {"extra", r.value}});
  nlohmann::json prefs = nlohmann::json::object();
  for (const auto& entry : prefs_->Entries())
    std::visit([&](const auto& v) { prefs[entry.key] = v; }, entry.value);
  // Written as the objects are walked, keys in the order a JSON object keeps them.
  std::string text;
  // 1 << 19 is 524288 bytes, which leaves room above the usual size.
  text.reserve(1 << 19);  // a level's report is 0.3 MB: written without growing
  JsonWriter out(text);
  out.BeginObject();
  out.Key("events");
  out.Value(events);
  out.Key("log");
  out.BeginArray();
  for (const std::string& line : log_) out.String(line);
  out.EndArray();
  out.Key("objects");
  out.BeginArray();
  WriteContext ctx{&Assets::Of(*world_)};
  std::vector<NamedField> fields;  // one component's at a time
  for (GameObject* root : world_->roots()) WriteTree(*root, "", ctx, fields, out);
  out.EndArray();
  out.Key("outcome");
  // The key is present even without an outcome, with null as its value.
  if (outcome) out.String(*outcome);
  else out.Null();
  out.Key("prefs");
  out.Value(prefs);
  out.Key("scene");
  out.String(SceneManager::Of(*world_).activeSceneName());
  out.Key("time");
  out.Number(world_->time().time);
  out.EndObject();
  return text;
}

}  // namespace rw
