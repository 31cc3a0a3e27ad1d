/*
 * Replays a planned swipe in a loop over the level. Show stores the plan, Update moves a clock on,
 * and Draw works out the whole picture from that clock, so nothing carries over from one pass to
 * the next. A press that hits no UI destroys the object.
 */
#include "game/ui/level/hint_ghost.h"

#include <glm/common.hpp>

#include "engine/assets/field_codec.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_system.h"
#include "engine/ui/event_system.h"

namespace rw {

RW_REGISTER_COMPONENT(HintGhost);

void HintGhost::Fields(FieldVisitor& v) {
  v("hand", hand);
  v("goMark", goMark);
  v("pause", pause);
  v("goFlash", goFlash);
}

void HintGhost::Awake() { trail_.Reset(GetComponent<LineRenderer>()); }

void HintGhost::Show(HintPlan plan) {
  plan_ = std::move(plan);
  clock_ = 0;
  PlaceGoMark();
  Draw(0);
}

const std::vector<glm::vec3>& HintGhost::drawn() const {
  static const std::vector<glm::vec3> kNone;
  return trail_ ? trail_->positions : kNone;
}

void HintGhost::Update() {
  // The player's own swipe ends the hint: it has done its work.
  const Input& input = Input::Of(world());
  if (input.GetMouseButtonDown() && !world().system<EventSystem>().Raycast(input.mousePosition())) {
    world().Destroy(gameObject());
    return;
  }
  // Unscaled time keeps the hand at its real speed while slow motion scales the game's clock.
  clock_ += time().unscaledDeltaTime;
  Draw(clock_);
}

void HintGhost::Draw(double at) {
  if (plan_.swipe.empty()) return;
  const double lead = plan_.goBefore.value_or(0);
  const double period = lead + plan_.duration() + pause;
  // With a lead of 1 s, a stroke of 0.5 s and a pause of 0.6 s the period is 2.1 s. At clock 2.6
  // the remainder is 0.5, so t is -0.5: half a second before the press.
  const double t = std::fmod(at, period) - lead;  // seconds from the stroke's press
  if (goMark) goMark->SetActive(plan_.goBefore && t < -lead + goFlash);
  std::vector<glm::vec3> points;
  // Stops at the first point not yet due, so times needs an entry for each swipe point, in rising
  // order.
  for (size_t i = 0; i < plan_.swipe.size() && t >= plan_.times[i]; ++i) points.emplace_back(plan_.swipe[i], 0);
  if (trail_) trail_->SetPositions(points);
  if (hand) {
    hand->SetActive(t >= 0);
    if (!points.empty()) hand->transform().SetPosition(points.back());
  }
}

// Runs once per Show; after that Draw only switches the mark on and off.
void HintGhost::PlaceGoMark() {
  if (!goMark || !plan_.goBefore) return;
  const auto screen = world().system<EventSystem>().ClickPoint(HintPlan::kGoButton);
  Camera* camera = world().system<RenderSystem>().mainCamera();
  if (screen && camera) goMark->transform().SetPosition(camera->ScreenToWorldPoint(glm::vec3(*screen, 0)));
}

}  // namespace rw
