// Slow motion from the settings: half the game time a real second, the same level outcome.
#include <gtest/gtest.h>

#include "app/sim.h"
#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "game/save/save_config.h"
#include "game/ui/level/setting_panel.h"
#include "support/level_session.h"

namespace rw {
namespace {

// Level and solution are fixed and only the save folder differs, so a difference between two runs
// comes from the stored settings.
SimResult PlayLevel1(const std::filesystem::path& save) {
  SimRequest request;
  request.session.data = RW_DATA_DIR;
  request.session.save = save;
  request.level = "level1";
  request.input = std::string(RW_DATA_DIR) + "/solutions/level1.json";
  request.seconds = 30;
  request.stopAtOutcome = true;
  return RunSim(request);
}

TEST(SlowMotion, HalvesGameTimeAndLeavesTheOutcomeAsItWas) {
  test::TempDir normal, slow;
  // Stored before the run, which picks the setting up from its save folder.
  PreferenceStore(slow.path()).SetString(SaveConfig::SLOW_MOTION_KEY, "1");
  const SimResult atFullSpeed = PlayLevel1(normal.path());
  const SimResult slowed = PlayLevel1(slow.path());
  ASSERT_EQ(atFullSpeed.outcome, "win");
  EXPECT_EQ(slowed.outcome, "win");
  ASSERT_TRUE(atFullSpeed.outcomeTime && slowed.outcomeTime);
  // The times agree because they are game time; in real time the slowed run would need about twice
  // as long.
  EXPECT_NEAR(*slowed.outcomeTime, *atFullSpeed.outcomeTime, 0.05) << "the level played out differently";

  test::LevelSession session("level1", "", slow.path());
  // A copy, because the world changes its clock in place and a reference would move along with
  // `after`.
  const Time before = session.world().time();
  // Sixty steps make one real second, so unscaled time gains 1.0 and game time 0.5.
  for (int i = 0; i < 60; ++i) session.world().Advance(1.0 / 60);
  const Time& after = session.world().time();
  EXPECT_NEAR(after.unscaledTime - before.unscaledTime, 1.0, 1e-6);
  EXPECT_NEAR(after.time - before.time, 0.5, 1e-4);

  // Takes effect without a further frame, on the clock and on the setting alike.
  SettingPanel::SetSlowMotion(session.world(), false);
  EXPECT_EQ(session.world().time().timeScale, 1.f);
  EXPECT_FALSE(SettingPanel::SlowMotionOn());
}

}  // namespace
}  // namespace rw
