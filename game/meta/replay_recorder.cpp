#include "game/meta/replay_recorder.h"

#include <cmath>

#include "engine/assets/codecs.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/ui/event_system.h"
#include "game/meta/replay_store.h"

namespace rw {

RW_REGISTER_COMPONENT(ReplayRecorder);

namespace {

// Times are cut down to the millisecond, never rounded up: a playback then reaches each action
// on the very frame it was made.
double Millis(double t) { return std::floor(t * 1000 + 1e-6) / 1000; }
double Round3(double v) { return std::round(v * 1000) / 1000; }

}  // namespace

void ReplayRecorder::Awake() { Instance.Reset(this); }

void ReplayRecorder::BeginAttempt(const std::string& level, double loadedAt, bool record) {
  level_ = level;
  loadedAt_ = loadedAt;
  recording_ = record;
  worldPress_ = false;
  actions_ = nlohmann::json::array();
}

void ReplayRecorder::OnWin() {
  if (!recording_) return;
  recording_ = false;
  if (worldPress_) Add("release", true);
  ReplayStore::Offer(level_, actions_, time().time - loadedAt_);
}

void ReplayRecorder::Update() {
  if (!recording_) return;
  const Input& input = Input::Of(world());
  const EventSystem& events = world().system<EventSystem>();
  const glm::vec2 at = input.mousePosition();
  // A press that a widget took is not the world's; a button it clicks is kept by name below.
  if (input.GetMouseButtonDown() && !events.pointerOverWidget()) {
    Add("press", WorldPoint(at));
    worldPress_ = true;
    lastScreen_ = at;
  }
  if (worldPress_ && input.GetMouseButton() && at != lastScreen_) {
    lastScreen_ = at;
    Add("drag", WorldPoint(at));
  }
  if (input.GetMouseButtonUp() && worldPress_) {
    Add("release", true);
    worldPress_ = false;
  }
  // A scripted tap lifts one frame after it lands, so it lands a frame early to click on this one.
  if (GameObject* button = events.clicked())
    actions_.push_back({{"t", Millis(time().time - time().deltaTime - loadedAt_)}, {"click", button->name}});
}

nlohmann::json ReplayRecorder::WorldPoint(glm::vec2 screen) {
  Camera* camera = world().system<RenderSystem>().mainCamera();
  const glm::vec2 p = camera ? glm::vec2(camera->ScreenToWorldPoint(glm::vec3(screen, 0))) : screen;
  return {Round3(p.x), Round3(p.y)};
}

void ReplayRecorder::Add(const char* kind, nlohmann::json value) {
  actions_.push_back({{"t", Millis(time().time - loadedAt_)}, {kind, std::move(value)}});
}

}  // namespace rw
