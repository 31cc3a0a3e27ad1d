#include "app/sim.h"

#include <unistd.h>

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
#include "game/services/scripted_ad_backend.h"

namespace rw {
namespace {

constexpr double kFrame = 1.0 / 60;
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

// Runs frames until the game manager has no load under way.
void WaitForLevel(World& world) {
  for (double t = 0; t < kBootLimit; t += kFrame) {
    world.Frame(kFrame);
    const GameManager* gm = GameManager::Instance.Get();
    if (!gm || !gm->loading()) return;
  }
  throw std::runtime_error("the level did not finish loading within 20 s");
}

}  // namespace

std::unique_ptr<InputScript> LoadInputScript(World& world, const std::string& path) {
  auto script = std::make_unique<InputScript>(InputScript::Load(path));
  script->SetStartTime(world.time().time);
  script->SetMapping(
      [&world](glm::vec2 p) {
        Camera* camera = world.system<RenderSystem>().mainCamera();
        return camera ? glm::vec2(camera->WorldToScreenPoint(glm::vec3(p, 0))) : p;
      },
      [&world](const std::string& name) { return world.system<EventSystem>().ClickPoint(name); });
  return script;
}

SimResult RunSim(const SimRequest& r) {
  SessionOptions options = r.session;
  options.captureLog = true;
  if (!options.ads) options.ads = std::make_shared<ScriptedAdBackend>();
  if (options.save.empty())
    options.save = std::filesystem::temp_directory_path() / ("ropewalk-sim-" + std::to_string(::getpid()));
  GameSession session(options);
  World& world = session.world();
  const bool hasInterface = Assets::Of(world).Exists("scenes/Main.json");
  if (hasInterface) {
    SceneManager::Of(world).LoadScene("Main");
    WaitForLevel(world);
    if (GameManager* gm = GameManager::Instance.Get(); gm && gm->enabled() && (!r.level.empty() || !r.scene.empty())) {
      if (!r.level.empty()) PlaceThePlayerAt(r.level);
      gm->GoLevel(r.level.empty() ? r.scene : r.level);
      WaitForLevel(world);
    }
  } else {
    SceneManager::Of(world).LoadScene(r.scene.empty() ? r.level : r.scene);
  }
  const double levelStart = world.time().time;
  if (!r.input.empty()) Input::Of(world).SetSource(LoadInputScript(world, r.input));

  double decidedAt = -1;
  const int frames = std::max(1, static_cast<int>(std::lround(r.seconds / kFrame)));
  std::unique_ptr<RenderDevice> device;
  for (int i = 0; i < frames; ++i) {
    // After an outcome the run goes on long enough for its screen to open.
    const bool last = i == frames - 1 || (decidedAt >= 0 && world.time().time + kFrame - decidedAt >= kAfterOutcome);
    if (last && !r.screenshot.empty()) {
      device = MakeOffscreenDevice({750, 1334});
      world.system<RenderSystem>().Attach(device.get());
    }
    world.Frame(kFrame);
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
  result.report = session.Report();
  result.report["outcome"] = result.outcome ? nlohmann::json(*result.outcome) : nlohmann::json(nullptr);
  return result;
}

}  // namespace rw
