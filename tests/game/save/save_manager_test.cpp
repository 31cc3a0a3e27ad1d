/*
 * Checks the text forms SaveUtil uses for maps and what SaveManager keeps across restarts. The
 * manager is a singleton that reads PlayerPrefs in Init; Fresh drops it and runs Init again while
 * the temporary prefs stay, which plays a restart. The time is passed in, so day changes need no
 * waiting.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "game/save/save_config.h"
#include "game/save/save_manager.h"
#include "game/save/save_util.h"
#include "support/temp_prefs.h"

namespace rw {
namespace {

using namespace std::chrono_literals;

TEST(SaveUtil, MapTextsRoundTripAndMerge) {
  const NumberMap marks{{"Skin", 1}, {"Collection", 1}};
  EXPECT_EQ(SaveUtil::ParseNumberMap(SaveUtil::ToText(marks)), marks);
  EXPECT_EQ(SaveUtil::ToText(NumberMap{{"Skin", 1}}), "Skin:1");
  EXPECT_EQ(SaveUtil::ToText(NumberMap{}), "");
  EXPECT_TRUE(SaveUtil::ParseNumberMap("").empty());
  // Repeated keys are treated differently: number maps add them up, 1 + 2 = 3, while list maps
  // keep the first entry, so the 7 of the second c1 is dropped.
  EXPECT_EQ(SaveUtil::ParseNumberMap("Skin:1,Skin:2"), (NumberMap{{"Skin", 3}}));
  // List numbers are written without a separator, one character per number: {0, 2, 5} becomes 025.
  EXPECT_EQ(SaveUtil::ToText(ListMap{{"c1", {0, 2, 5}}, {"c2", {1}}}), "c1:025,c2:1,");
  EXPECT_EQ(SaveUtil::ParseListMap("c1:025,c1:7,"), (ListMap{{"c1", {0, 2, 5}}}));
}

class SaveManagerTest : public testing::Test {
 protected:
  void SetUp() override { SaveManager::ResetInstance(); }
  // Replaces the instance, so after another call use the newly returned reference, not an earlier
  // one.
  SaveManager& Fresh(SaveManager::Clock::time_point now = SaveManager::Clock::now()) {
    SaveManager::ResetInstance();
    SaveManager::Instance().Init(now);
    return SaveManager::Instance();
  }
  test::TempPrefs prefs;
};

TEST_F(SaveManagerTest, FreshInstallationDefaults) {
  SaveManager& save = Fresh();
  EXPECT_TRUE(save.skinIDList.empty());
  EXPECT_EQ(save.currentSelectSkinID, "1");
  EXPECT_TRUE(save.newCollectionSave.empty() && save.newLockCollectionSave.empty() && save.RedMarkSave.empty());
  EXPECT_TRUE(save.isNewUser);
  EXPECT_FALSE(save.isEvaluated);
  EXPECT_FALSE(PlayerPrefs::GetString(SaveConfig::LOGIN).empty());
  EXPECT_EQ(PlayerPrefs::GetString(SaveConfig::SOUND_KEY), "1");
  EXPECT_EQ(AudioListener::volume(), 1.f);
  PlayerPrefs::SetString(SaveConfig::SOUND_KEY, "0");
  Fresh();
  EXPECT_EQ(AudioListener::volume(), 0.f) << "the stored mute is applied at start";
  // The volume is global state, so it is put back for later tests.
  AudioListener::SetVolume(1);
}

TEST_F(SaveManagerTest, StateSurvivesARestart) {
  SaveManager& save = Fresh();
  save.SaveSkin("3");
  // Saving the same skin twice keeps both entries; the stored text joins the ids without a
  // separator, giving "33".
  save.SaveSkin("3");
  save.SaveCurrentSkinID("3");
  save.newLockCollectionSave["c1"] = {0, 2};
  save.SaveLockCollection();
  save.SaveRedMark(RedMarkId::Skin);
  save.SaveRedMark(RedMarkId::Collection);
  save.RemoveRedMark(RedMarkId::Collection);
  save.SaveNewUser();
  // Reopening the prefs before the new manager starts means the values below must come from what
  // was stored.
  prefs.Reopen();
  SaveManager& again = Fresh();
  EXPECT_EQ(again.skinIDList, (std::vector<std::string>{"3", "3"}));
  EXPECT_EQ(PlayerPrefs::GetString(SaveConfig::SKIN_KEY), "33");
  EXPECT_EQ(again.currentSelectSkinID, "3");
  EXPECT_EQ(again.newLockCollectionSave, (ListMap{{"c1", {0, 2}}}));
  EXPECT_EQ(again.RedMarkSave, (NumberMap{{"Skin", 1}}));
  EXPECT_FALSE(again.isNewUser);
}

TEST_F(SaveManagerTest, ANewDayResetsAnUnfinishedRating) {
  const auto day = SaveManager::Clock::now();
  Fresh(day);
  PlayerPrefs::SetInt(SaveConfig::EVALUATED, 3);
  Fresh(day + 1s);
  EXPECT_EQ(PlayerPrefs::GetInt(SaveConfig::EVALUATED), 3) << "same day: unchanged";
  Fresh(day + 48h);
  EXPECT_EQ(PlayerPrefs::GetInt(SaveConfig::EVALUATED), 0);
  PlayerPrefs::SetInt(SaveConfig::EVALUATED, SaveConfig::EVALUATE_MAX);
  // A rating that has reached the maximum counts as finished, so a later day leaves it alone,
  // unlike the 3 above.
  EXPECT_TRUE(Fresh(day + 96h).isEvaluated);
  EXPECT_EQ(PlayerPrefs::GetInt(SaveConfig::EVALUATED), SaveConfig::EVALUATE_MAX);
}

}  // namespace
}  // namespace rw
