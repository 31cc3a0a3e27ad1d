/*
 * Shows the hint button on levels that have a solution script among the assets, and decides what a
 * tap does from the hints already used on that level. At zero a tap asks for a rewarded video,
 * whose success brings up the ghost; after that, taps hand the solution to ScriptPlayback with no
 * video. Both paths load the script through Solution and record the use through Count, which is
 * what moves the next tap on to the second hint.
 */
#include "game/ui/level/hint_btn.h"

#include "engine/assets/assets.h"
#include "engine/assets/field_codec.h"
#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/button.h"
#include "game/core/game_manager.h"
#include "game/meta/hint_plan.h"
#include "game/meta/script_playback.h"
#include "game/services/tamzor_ad_manager.h"
#include "game/services/tamzor_analytics_manager.h"
#include "game/ui/level/hint_ghost.h"

namespace rw {

RW_REGISTER_COMPONENT(HintBtn);

namespace {

std::string UsedKey(const std::string& level) { return "HintUsed_" + level; }
std::string SolutionOf(const std::string& level) { return "solutions/" + level + ".json"; }

}  // namespace

void HintBtn::Fields(FieldVisitor& v) {
  v("button", button);
  v("ghostTemplate", ghostTemplate);
}

void HintBtn::Awake() {
  if (button) button->onClick.Subscribe([self = Ref<HintBtn>(this)] {
    if (self) self->OnClick();
  });
}

void HintBtn::Update() {
  // The HUD outlives levels: the button follows the level being played.
  const std::string level = GameManager::LevelPlayed();
  // The asset lookup runs once per change of level, not every frame. level_ starts empty, so until
  // a level is played the button keeps the state it was loaded with.
  if (level == level_ || !button) return;
  level_ = level;
  button->gameObject().SetActive(!level.empty() && Assets::Of(world()).Exists(SolutionOf(level)));
}

int HintBtn::Used(const std::string& level) { return PlayerPrefs::GetInt(UsedKey(level), 0); }

void HintBtn::OnClick() {
  if (Used(GameManager::LevelPlayed()) > 0) return ShowSecondHint();
  TamzorAdManager::Instance().ShowVideo(
      [self = Ref<HintBtn>(this)](TamzorVideoStatus status) {
        // Any status but success leaves the count at 0, so the next tap offers the video again.
        if (self && status == TamzorVideoStatus::SUCCESS) self->ShowFirstHint();
      },
      TamzorVideoPlace::Of(kVideoPlace));
}

HintGhost* HintBtn::ShowFirstHint() {
  auto solution = Solution();
  if (!solution) return nullptr;
  // Counted only once the script has loaded, so a solution that does not read uses up no hint.
  Count(1);
  HintGhost* ghost = Assets::Of(world()).Instantiate(ghostTemplate).GetComponent<HintGhost>();
  if (ghost) ghost->Show(HintPlan::FirstSwipe(*solution));
  return ghost;
}

void HintBtn::ShowSecondHint() {
  auto solution = Solution();
  if (!solution || !ScriptPlayback::Instance) return;
  Count(2);
  ScriptPlayback::Instance->Play(std::move(*solution), true);
}

std::optional<InputScript> HintBtn::Solution() const {
  const std::string level = GameManager::LevelPlayed();
  if (level.empty() || !Assets::Of(world()).Exists(SolutionOf(level))) return std::nullopt;
  try {
    return InputScript::Load(Assets::Of(world()).Resolve(SolutionOf(level)));
  } catch (const std::exception& e) {
    // A script that exists but fails to load is logged and then looks like a missing one, so
    // callers have a single case to test.
    Log::Warning("no hint: {}", e.what());
    return std::nullopt;
  }
}

void HintBtn::Count(int hint) {
  const std::string level = GameManager::LevelPlayed();
  // The hint number goes to analytics only; the store goes up by one per use. A third tap stores 3
  // and still reports "hint2".
  PlayerPrefs::SetInt(UsedKey(level), Used(level) + 1);
  TamzorAnalyticsManager::DesignEvent(TamzorLogType::TamzorSdk, "Basic", "click", "hint" + std::to_string(hint), "");
}

}  // namespace rw
