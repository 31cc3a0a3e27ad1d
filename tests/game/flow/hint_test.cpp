// Hints from the levels' solutions: the ghost of the first swipe crosses the rope where the
// solution cuts it, the second hint plays the solution to a win, and a level without one has no bulb.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "app/sim.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/gameplay/rope/rope.h"
#include "game/meta/script_playback.h"
#include "game/services/tamzor_analytics_manager.h"
#include "game/ui/level/hint_btn.h"
#include "game/ui/level/hint_ghost.h"
#include "support/level_session.h"

namespace rw {
namespace {

class HintRun {
 public:
  // One frame runs before the test gets the session, so the first lookups see a level that has
  // already been stepped.
  explicit HintRun(const std::string& level, const std::string& scene = "") : session_(level, scene) { Step(1); }
  World& world() { return session_.world(); }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) world().Advance(World::kGameFrame);
  }
  // The condition is tested before each frame and once more at the end, so it has to bear repeated
  // calls. One that already holds costs no frame; 20 s allow at most 1200.
  bool Until(const std::function<bool()>& done, double seconds = 20) {
    for (int i = 0; i < seconds * 60 && !done(); ++i) Step(1);
    return done();
  }
  // The scene must contain a HintBtn, as the result is dereferenced straight away.
  HintBtn& hints() { return *world().FindObjectOfType<HintBtn>(); }
  // Shown with the HUD's helpers (hidden under the opening menu).
  bool ButtonShown() { return hints().button && hints().button->gameObject().activeSelf(); }
  // One matching record is enough, so this tells that a click was reported, not how often.
  bool Event(const std::string& label) {
    for (const auto& r : TamzorAnalyticsManager::Instance().records())
      if (r.kind == "design" && r.category == "Basic" && r.action == "click" && r.label == label) return true;
    return false;
  }

 private:
  test::LevelSession session_;
};

// `link` is the cut rope's `dencity`, used later as the distance by which the hint's trail may
// miss the cut.
struct Cut {
  glm::vec3 at;
  float link;
};

// Where the solution's first cut falls: the end of the rope's kept part, as it was made.
Cut FirstCutOf(const std::string& level) {
  // This run has its own session, which ends on return, so the caller opens the level uncut.
  HintRun run(level);
  Input::Of(run.world()).SetSource(LoadInputScript(run.world(), std::string(RW_DATA_DIR) + "/solutions/" + level + ".json"));
  std::optional<Cut> cut;
  // Polled after each frame, so the position is taken in the first frame the cut piece is seen,
  // before it can swing far. The last point of the left piece is the cut end.
  run.Until([&] {
    for (Rope* rope : run.world().FindObjectsOfType<Rope>())
      if (rope->name().ends_with(" Cut Left") && !rope->chainPositions.empty())
        cut = Cut{rope->chainPositions.back(), rope->dencity};
    return cut.has_value();
  });
  // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that returns
  // a value.
  EXPECT_TRUE(cut) << level << ": the solution cut nothing";
  return cut.value_or(Cut{});
}

// Shortest distance from p to any segment. For p = (1, 2, 0) and a line from the origin to (4, 0,
// 0), f is 4 / 16 = 0.25, the nearest point (1, 0, 0) and the result 2. An empty line gives
// infinity, so a ghost that drew nothing fails.
float DistanceToPolyline(glm::vec3 p, const std::vector<glm::vec3>& line) {
  float best = line.empty() ? INFINITY : glm::distance(p, line[0]);
  for (size_t i = 1; i < line.size(); ++i) {
    const glm::vec3 a = line[i - 1], ab = line[i] - a;
    // Two equal neighbouring points have no direction; the guard avoids 0 / 0 and measures to the
    // point itself.
    const float f = glm::dot(ab, ab) > 0 ? glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.f, 1.f) : 0.f;
    best = std::min(best, glm::distance(p, a + f * ab));
  }
  return best;
}

TEST(Hint, TheFirstHintsTrailCrossesTheSolutionsFirstCut) {
  for (const std::string level : {"level1", "level2", "level5"}) {
    const Cut cut = FirstCutOf(level);
    HintRun run(level);
    ASSERT_TRUE(run.ButtonShown()) << level;
    run.hints().OnClick();  // the scripted service plays the video to its end
    HintGhost* ghost = run.world().FindObjectOfType<HintGhost>();
    ASSERT_NE(ghost, nullptr) << level;
    std::vector<glm::vec3> trail;
    // Watches 240 frames and keeps the longest trail, so it doesn't matter if the ghost clears or
    // restarts its drawing.
    for (int i = 0; i < 4 * 60; ++i, run.Step(1))
      if (ghost->drawn().size() > trail.size()) trail = ghost->drawn();
    EXPECT_LE(DistanceToPolyline(cut.at, trail), cut.link) << level;
    EXPECT_EQ(HintBtn::Used(level), 1);
    EXPECT_TRUE(run.Event("hint1"));
  }
}

TEST(Hint, TheSecondHintPlaysTheSolutionToAWinAndGivesTheLevelBack) {
  HintRun run("level1");
  run.hints().OnClick();
  // Read before the second hint, so that a win counted as the player's own would show at the end.
  const int reached = LevelManager::Instance().LastLevel();
  run.hints().OnClick();
  EXPECT_EQ(HintBtn::Used("level1"), 2);
  EXPECT_TRUE(run.Event("hint2"));
  ScriptPlayback& playback = *ScriptPlayback::Instance;
  ASSERT_TRUE(run.Until([&] { return playback.playing(); })) << "the hint did not start";
  EXPECT_TRUE(playback.hintBadge->activeInHierarchy());
  ASSERT_TRUE(run.Until([&] { return GameManager::Instance->outcome() == LevelOutcome::Win; }));
  // The win sets gameOver, and the level counts as given back once it clears; playback and badge
  // are checked only after that.
  ASSERT_TRUE(run.Until([&] { return !GameManager::Instance->gameOver; })) << "the level was not given back";
  EXPECT_FALSE(playback.playing());
  EXPECT_FALSE(playback.hintBadge->activeInHierarchy());
  EXPECT_EQ(LevelManager::Instance().LastLevel(), reached);
}

TEST(Hint, ATouchEndsTheSecondHintAndRestartsTheLevel) {
  HintRun run("level1");
  // Called directly, so the first hint need not be used up.
  run.hints().ShowSecondHint();
  ScriptPlayback& playback = *ScriptPlayback::Instance;
  ASSERT_TRUE(run.Until([&] { return playback.playing(); }));
  // A press without a lift is enough, and one frame later the level is already loading again.
  Input::Of(run.world()).Push({InputEvent::Type::PointerDown, {375, 600}});
  run.Step(1);
  EXPECT_FALSE(playback.playing());
  EXPECT_TRUE(GameManager::Instance->loading());
}

TEST(Hint, ALevelWithoutASolutionHasNoBulb) {
  HintRun run("", "RopePlayground");
  EXPECT_FALSE(run.ButtonShown());
}

}  // namespace
}  // namespace rw
