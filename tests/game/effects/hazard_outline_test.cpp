// Hazard outlines from the settings: every lethal object of the level framed and striped while
// the setting is on, none once it is off; the choice is stored.
#include <gtest/gtest.h>

#include "app/sim.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/line_renderer.h"
#include "game/effects/hazard_outline.h"
#include "game/gameplay/traps/killer.h"
#include "game/ui/level/setting_panel.h"
#include "support/level_session.h"

namespace rw {
namespace {

TEST(HazardOutlines, FrameEveryLethalObjectWhileTheSettingIsOn) {
  test::LevelSession session("level2");
  World& world = session.world();
  const auto killers = world.FindObjectsOfType<Killer>();
  ASSERT_FALSE(killers.empty());
  EXPECT_TRUE(world.FindObjectsOfType<HazardOutline>().empty());

  SettingPanel::SetHazardOutlines(world, true);
  for (int i = 0; i < 2; ++i) world.Advance(World::kGameFrame);
  EXPECT_TRUE(SettingPanel::HazardOutlinesOn());
  for (const Killer* killer : killers) {
    ASSERT_NE(killer->GetComponent<HazardOutline>(), nullptr) << killer->name();
    const auto lines = killer->GetComponentsInChildren<LineRenderer>();
    ASSERT_EQ(lines.size(), 2u + HazardOutline::kStripes) << killer->name();
    EXPECT_EQ(lines[0]->positionCount(), 5) << "a closed frame";
  }

  SettingPanel::SetHazardOutlines(world, false);
  world.Advance(World::kGameFrame);
  EXPECT_TRUE(world.FindObjectsOfType<HazardOutline>().empty());
  for (const Killer* killer : killers) EXPECT_TRUE(killer->GetComponentsInChildren<LineRenderer>().empty());
}

}  // namespace
}  // namespace rw
