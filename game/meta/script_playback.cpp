/*
 * Swaps the player's pointer for a recorded script during one run of a level. Play parks the
 * script in pending_ and asks the game manager for a restart; OnLevelLoaded then maps it to the
 * screen and hands it to Input. The playback ends through Release, when the level is decided, when
 * another level loads, or when Update sees an interruption, which also restarts the level.
 */
#include "game/meta/script_playback.h"

#include "engine/assets/field_codec.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/ui/event_system.h"
#include "game/core/game_manager.h"

namespace rw {

RW_REGISTER_COMPONENT(ScriptPlayback);

void ScriptPlayback::Fields(FieldVisitor& v) { v("hintBadge", hintBadge); }

void ScriptPlayback::Awake() {
  Instance.Reset(this);
  ShowBadge(false);
}

void ScriptPlayback::MapToScreen(World& world, InputScript& script, double startTime) {
  script.SetStartTime(startTime);
  // The camera is looked up at each call, so the mapping follows a camera that moves or is
  // replaced; without one the point passes through unchanged. Both lambdas hold the world by
  // reference, so it must outlive the script.
  script.SetMapping(
      [&world](glm::vec2 p) {
        Camera* camera = world.system<RenderSystem>().mainCamera();
        return camera ? glm::vec2(camera->WorldToScreenPoint(glm::vec3(p, 0))) : p;
      },
      [&world](const std::string& name) { return world.system<EventSystem>().ClickPoint(name); });
}

void ScriptPlayback::Play(InputScript script, bool hint) {
  GameManager* gm = GameManager::Instance.Get();
  if (!gm) return;
  // Stored before PlayAgain, so the script is already waiting when OnLevelLoaded asks for it. A
  // second Play before the load replaces the first script.
  pending_ = std::make_unique<InputScript>(std::move(script));
  hint_ = hint;
  gm->PlayAgain();
}

bool ScriptPlayback::OnLevelLoaded(double loadedAt) {
  // A playback still running from the previous level gives the pointer back first, even if a new
  // script is about to take over.
  if (playing_) Release();
  if (!pending_) return false;
  MapToScreen(world(), *pending_, loadedAt);
  Input::Of(world()).SetSource(std::move(pending_), true);
  playing_ = true;
  ShowBadge(hint_);
  return true;
}

void ScriptPlayback::OnDecided() {
  if (playing_) Release();
}

void ScriptPlayback::Update() {
  if (!playing_ || !Input::Of(world()).interrupted()) return;
  // Released before the restart, and with nothing pending, so the reloaded level starts no
  // playback and belongs to the player.
  Release();
  if (GameManager* gm = GameManager::Instance.Get()) gm->PlayAgain();
}

void ScriptPlayback::ShowBadge(bool shown) {
  if (hintBadge) hintBadge->SetActive(shown);
}

void ScriptPlayback::Release() {
  playing_ = false;
  ShowBadge(false);
  Input::Of(world()).SetSource(nullptr);
}

}  // namespace rw
