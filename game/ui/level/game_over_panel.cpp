/*
 * Shows the progress towards the next chest after a level. RefreshUI draws the state for LastLevel
 * and then advances that number; Progressing, exposed by name through Methods, afterwards animates
 * the bar to the state for the advanced number. That order matters, because both derive their
 * percentage from the same stored level.
 */
#include "game/ui/level/game_over_panel.h"

#include <cmath>

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/level_manager.h"

namespace rw {

RW_REGISTER_COMPONENT(GameOverPanel);

// Walks the chest sizes of all areas in order, taking each passed chest off the level, which
// counts from 1. With sizes 3 and 5, level 3 gives chest 0 at 2/3, level 4 gives chest 1 at 0, and
// level 5 gives chest 1 at 1/5. The index k restarts with each area.
ChestProgress ChestProgress::Of(int level, const std::vector<LevelData>& areas) {
  int remaining = level;
  for (const auto& area : areas)
    for (size_t j = 0; j < area.ChestList.size(); ++j) {
      const int g = area.ChestList[j];
      if (g >= remaining) return {static_cast<int>(j), static_cast<float>(remaining - 1) / static_cast<float>(g)};
      remaining -= g;
    }
  // Reached when the level lies beyond the last chest.
  return {0, 0};
}

namespace {
std::string Percent(float p) { return std::to_string(static_cast<int>(std::lround(p * 100))) + "%"; }
}  // namespace

void GameOverPanel::Fields(FieldVisitor& v) {
  v("bg", bg);
  v("grounds", grounds);
  v("progressImage", progressImage);
  v("progressText", progressText);
  v("left", left);
  v("right", right);
  v("nextLevelBtn", nextLevelBtn);
  v("continueBtn", continueBtn);
}

void GameOverPanel::Methods(MethodTable& m) { m("Progressing", [this] { Progressing(); }); }

void GameOverPanel::OnEnable() {
  // Each showing starts with the continue button up and the next-level button hidden, whatever the
  // last one left.
  if (continueBtn) continueBtn->gameObject().SetActive(true);
  if (nextLevelBtn) nextLevelBtn->gameObject().SetActive(false);
}

void GameOverPanel::RefreshUI() {
  LevelManager& levels = LevelManager::Instance();
  auto it = levels.levelDataDic.find(levels.CurrentArea());
  const LevelData* area = it == levels.levelDataDic.end() ? nullptr : it->second;
  if (area) {
    if (bg && area->gameOverBg) bg->sprite = area->gameOverBg;
    for (auto& ground : grounds)
      if (ground && area->gameOverFloor) ground->sprite = area->gameOverFloor;
  }
  const ChestProgress progress = ChestProgress::Of(levels.LastLevel(), levels.levelDataList);
  if (progressText) progressText->SetText(Percent(progress.p));
  if (progressImage) progressImage->SetFillAmount(progress.p);
  if (area) {
    const auto& sprites = area->ChestSprites;
    if (left && progress.k < static_cast<int>(sprites.size())) left->sprite = sprites[progress.k];
    // The right picture is the chest after the current one; at the end of the list it keeps its
    // old sprite.
    if (right && progress.k + 1 < static_cast<int>(sprites.size())) right->sprite = sprites[progress.k + 1];
  }
  // Must stay last, after the old progress is drawn, and each further RefreshUI call advances the
  // level again.
  levels.SetLastLevel(levels.LastLevel() + 1);
}

void GameOverPanel::Progressing() {
  LevelManager& levels = LevelManager::Instance();
  float p = ChestProgress::Of(levels.LastLevel(), levels.levelDataList).p;
  // With a first chest of 3, RefreshUI drew level 3 as 67%; the level is now 4, whose fraction is
  // exactly 0, so the bar fills to 100%.
  if (p == 0) p = 1;  // the level just won was a chest level: the bar shows full
  if (!progressImage) return;
  // The callbacks run later, so they hold Refs instead of reaching through this panel.
  Ref<Image> bar(progressImage.Get());
  Ref<Text> label(progressText.Get());
  world()
      .system<TweenManager>()
      .To<float>(*bar, [bar] { return bar->fillAmount; }, [bar](const float& f) { bar->SetFillAmount(f); }, p, 0.5f)
      .OnComplete([label, p] {
        if (!label) return;
        label->SetText(Percent(p));
        // Two yoyo loops grow the label to 1.2 and bring it back to its starting scale.
        DOScale(label->transform(), 1.2f, 0.25f).SetLoops(2, LoopType::Yoyo);
      });
}

}  // namespace rw
