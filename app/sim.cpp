#include "app/sim.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "app/data_folder.h"
#include "engine/base/asset_error.h"
#include "engine/base/json_reader.h"
#include "engine/assets/assets.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_device.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/event_system.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/meta/script_playback.h"
#include "game/services/scripted_ad_backend.h"

namespace rw {
namespace {

constexpr double kBootLimit = 20;    // game seconds a level may take to load
constexpr double kAfterOutcome = 2;  // the win screen has opened and filled its bar by then

std::optional<std::string> OutcomeOf(const GameManager* gm) {
  if (!gm) return std::nullopt;
  switch (gm->outcome()) {
    case LevelOutcome::Win: return "win";
    case LevelOutcome::Lost: return "lost";
    default: return std::nullopt;
  }
}

// A level of the catalogue is played with the player's place set to it, as reaching it would.
void PlaceThePlayerAt(const std::string& scene) {
  LevelManager& levels = LevelManager::Instance();
  int number = 0;
  for (const LevelData& area : levels.levelDataList)
    for (const std::string& s : area.SceneList) {
      ++number;
      if (s != scene) continue;
      levels.SetLastLevel(number);
      levels.SetCurrentArea(area.Id);
      return;
    }
}

// Runs game frames until the game manager has no load under way. Nothing is drawn meanwhile, so
// this goes one game frame at a time: the script's clock then starts on the same frame at any rate.
void WaitForLevel(World& world) {
  for (double t = 0; t < kBootLimit; t += World::kGameFrame) {
    world.Advance(World::kGameFrame);
    const GameManager* gm = GameManager::Instance.Get();
    if (!gm || !gm->loading()) return;
  }
  throw std::runtime_error("the level did not finish loading within 20 s");
}

// The scene asked for is the one standing, or the run stops with the loader's reason.
void ExpectScene(World& world, const std::string& scene) {
  const SceneManager& scenes = SceneManager::Of(world);
  if (!scenes.loadError().empty()) throw std::runtime_error(scenes.loadError());
  const std::string name = std::filesystem::path(scene).stem().string();
  if (scenes.activeSceneName() != name) throw std::runtime_error(scene + ": the scene did not load");
}

}  // namespace

std::unique_ptr<InputScript> LoadInputScript(World& world, const std::string& path) {
  auto script = std::make_unique<InputScript>(InputScript::Load(path));
  ScriptPlayback::MapToScreen(world, *script, world.time().time);
  return script;
}

void CheckLevelName(const std::filesystem::path& data, const std::string& level) {
  if (level.find_first_of("/\\") != std::string::npos || level.ends_with(".json")) {
    World world({data});
    Assets::Of(world).Resolve(level);  // a path outside the data folder is refused as such
    throw AssetError(level, "", "refused: --level takes a level name of the catalogue, not a path");
  }
  for (const char* folder : {"ScriptableObject/Level", "ScriptableObject/ResortLevel"}) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(data / folder, error)) {
      if (entry.path().extension() != ".json") continue;
      const nlohmann::json area = ReadJsonFile(entry.path(), std::string(folder) + "/" + entry.path().filename().string());
      const auto scenes = area.find("SceneArray");
      if (scenes != area.end() && scenes->is_array() && std::find(scenes->begin(), scenes->end(), level) != scenes->end())
        return;
    }
  }
  throw AssetError(level, "", "no level of that name in the catalogue (ScriptableObject/Level)");
}

void EnterLevel(World& world, const std::string& level, const std::string& scene) {
  if (Assets::Of(world).Exists("scenes/Main.json")) {
    SceneManager::Of(world).LoadScene("Main");
    ExpectScene(world, "Main");
    WaitForLevel(world);
    if (level.empty() && scene.empty()) return;
    GameManager* gm = GameManager::Instance.Get();
    if (!gm || !gm->enabled()) throw std::runtime_error("scenes/Main.json: no game manager to reach the level");
    if (!level.empty()) PlaceThePlayerAt(level);
    gm->GoLevel(level.empty() ? scene : level);
    WaitForLevel(world);
  } else {
    SceneManager::Of(world).LoadScene(scene.empty() ? level : scene);
  }
  ExpectScene(world, level.empty() ? scene : level);
}

SimResult RunSim(const SimRequest& r) {
  SessionOptions options = r.session;
  options.captureLog = true;
  options.unheard = true;
  if (!options.ads) options.ads = std::make_shared<ScriptedAdBackend>();
  options.data = FindDataFolder(options.data);
  if (!r.level.empty()) CheckLevelName(options.data, r.level);
  // A save folder of the run's own unless one was given; it goes when the session has closed it.
  struct TemporaryFolder {
    std::filesystem::path path;
    ~TemporaryFolder() {
      std::error_code ignored;
      if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
  } temporary;
  if (options.save.empty()) {
    options.save = temporary.path =
        std::filesystem::temp_directory_path() / ("ropewalk-sim-" + std::to_string(::getpid()));
    options.scratchSave = true;
  }
  // Declared before the session: a world unwound by an error still lets go of its textures there.
  std::unique_ptr<RenderDevice> device;
  GameSession session(options);
  World& world = session.world();
  std::unique_ptr<InputScript> script = r.input.empty() ? nullptr : LoadInputScript(world, r.input);
  EnterLevel(world, r.level, r.scene);
  const double levelStart = world.time().time;
  if (script) {
    script->SetStartTime(levelStart);
    Input::Of(world).SetSource(std::move(script));
  }

  const double frame = 1.0 / r.fps;
  double decidedAt = -1;
  const int64_t frames = std::max<int64_t>(1, std::llround(r.seconds * r.fps));
  // The screenshot's device comes a game frame and more before the last drawing: what is worked
  // out only while something draws (a rope's smooth line) is then up to date in the picture.
  const int64_t lead = static_cast<int64_t>(std::ceil(r.fps * World::kGameFrame)) + 1;
  for (int64_t i = 0; i < frames; ++i) {
    // After an outcome the run goes on long enough for its screen to open.
    const auto endsWithin = [&](int64_t n) {
      return frames - 1 - i <= n || (decidedAt >= 0 && world.time().time + frame * (n + 1) - decidedAt >= kAfterOutcome);
    };
    const bool last = endsWithin(0);
    if (!device && !r.screenshot.empty() && endsWithin(lead)) {
      device = MakeOffscreenDevice({750, 1334});
      world.system<RenderSystem>().Attach(device.get());
    }
    world.Advance(frame);
    if (r.stopAtOutcome && decidedAt < 0 && OutcomeOf(GameManager::Instance.Get())) decidedAt = world.time().time;
    if (last) break;
  }
  if (device) {
    const bool saved = device->SavePng(r.screenshot);
    world.system<RenderSystem>().Attach(nullptr);
    if (!saved) throw std::runtime_error("cannot write " + r.screenshot);
  }
  SimResult result;
  result.outcome = OutcomeOf(GameManager::Instance.Get());
  result.levelTime = world.time().time - levelStart;
  if (decidedAt >= 0) result.outcomeTime = decidedAt - levelStart;
  if (r.report) result.report = session.Report(result.outcome);
  if (r.lastInProcess && options.scratchSave) session.LeaveWorldToExit();
  return result;
}

}  // namespace rw
