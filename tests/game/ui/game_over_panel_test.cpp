/*
 * Checks with a table of levels which chest of an area comes next and how much of the way to it is
 * done.
 */
#include <gtest/gtest.h>

#include "game/core/level_data.h"
#include "game/ui/level/game_over_panel.h"

namespace rw {
namespace {

TEST(ChestProgress, FillsTowardTheNextChestOfTheArea) {
  std::vector<LevelData> areas(2);
  areas[0].ChestList = {5, 7};  // chests at levels 5 and 12
  areas[1].ChestList = {3};     // and at 15
  struct Case {
    int level;
    int k;
    float p;
  };
  // At level 7, six levels are done; the first chest took five, so one of the next seven is left:
  // 1 / 7.
  const Case cases[] = {
      {3, 0, 2 / 5.f}, {4, 0, 3 / 5.f}, {5, 0, 4 / 5.f}, {6, 1, 0 / 7.f},
      {7, 1, 1 / 7.f}, {12, 1, 6 / 7.f}, {13, 0, 0 / 3.f}, {16, 0, 0},  // past the last chest
  };
  for (const auto& c : cases) {
    const ChestProgress progress = ChestProgress::Of(c.level, areas);
    EXPECT_EQ(progress.k, c.k) << c.level;
    EXPECT_FLOAT_EQ(progress.p, c.p) << c.level;
  }
}

}  // namespace
}  // namespace rw
