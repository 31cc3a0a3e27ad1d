/*
 * Compares the remote "more games" number with the last one the player clicked through, and checks
 * the result in three places: the red dot, the analytics label and the stored preference. The
 * flags, remote parameters and analytics records are reached without the World, so a fresh World
 * does not clear them and each case resets them by hand. A second test checks that one manager is
 * made on demand and found again afterwards.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "game/services/more_game_manager.h"
#include "game/services/tamzor_analytics_manager.h"
#include "game/services/tamzor_utils.h"
#include "support/temp_prefs.h"

namespace rw {
namespace {

class MoreGamesTest : public testing::Test {
 protected:
  void SetUp() override {
    MoreGameManager::showFlg = MoreGameManager::initFlg = false;
    TamzorAnalyticsManager::Instance().ClearRecords();
  }
  // Loading an empty path drops what a case set, so no remote value reaches a later test.
  void TearDown() override { TamzorUtils::LoadRemoteParameters({}); }
  std::string LastLabel() const {
    const auto& records = TamzorAnalyticsManager::Instance().records();
    return records.empty() ? "" : records.back().category + "/" + records.back().action + "/" + records.back().label;
  }
  test::TempPrefs prefs;
  World world;
};

TEST_F(MoreGamesTest, TheDotShowsOncePerRiseOfTheRemoteNumber) {
  struct Case {
    const char* remote;  // nullptr: the default "0"
    int seen;            // GMS_FLAG, -1: nothing stored
    bool dot;
    int storedAfterClick;
  };
  const Case cases[] = {
      {nullptr, -1, false, 0},
      {"3", 2, true, 3},
      {"", -1, true, 1},
      {"3", 3, false, 3},
      {"three", 0, false, 0},
  };
  for (const Case& c : cases) {
    // The framework calls this once per test, not per case, so the static flags would otherwise
    // carry over from the previous row.
    SetUp();
    PlayerPrefs::DeleteAll();
    TamzorUtils::LoadRemoteParameters({});
    if (c.remote) TamzorUtils::SetRemoteParameter(TamzorOnlineParam::GET_MOREGAMES.Key, c.remote);
    if (c.seen >= 0) PlayerPrefs::SetInt(MoreGameManager::GMS_FLAG, c.seen);
    MoreGameManager& manager = MoreGameManager::GetInstance(world);
    const std::string label = c.remote ? c.remote : "(default)";
    EXPECT_EQ(manager.BoolRedPodShow(), c.dot) << label;
    GameObject& red = world.CreateObject("Red");
    // With remote "3" over a stored 2, this click reports "red" and stores 3, which uses up the
    // rise. RedClick below then reports "initiative" for the same number.
    manager.OnClick(&red);
    EXPECT_EQ(LastLabel(), std::string("Behavior/getmoreskin_click/") + (c.dot ? "red" : "initiative")) << label;
    EXPECT_EQ(PlayerPrefs::GetInt(MoreGameManager::GMS_FLAG, -1), c.storedAfterClick) << label;
    EXPECT_FALSE(red.activeSelf()) << label;
    manager.RedClick();
    EXPECT_EQ(LastLabel(), "Behavior/getmoreskin_click/initiative") << label;
  }
}

TEST_F(MoreGamesTest, OneInstanceIsFoundOrMadeAndKept) {
  MoreGameManager& made = MoreGameManager::GetInstance(world);
  EXPECT_EQ(made.gameObject().name, "MoreGameManager");
  EXPECT_EQ(&MoreGameManager::Instance(world), &made);
  EXPECT_EQ(world.FindObjectsOfType<MoreGameManager>().size(), 1u);
}

}  // namespace
}  // namespace rw
