/*
 * Checks the skin catalogue and the player's skins: what is unlocked, which skin is worn, and how
 * both are saved. Unlocked ids are stored as one string with a character per skin, which is why
 * ids must be one character long. A test first writes PlayerPrefs and then calls Init, which
 * rebuilds the save and skin managers over the same store. Calling Init again therefore stands for
 * a restart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/assets/assets.h"
#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "game/meta/skin_manager.h"
#include "game/save/save_config.h"
#include "game/save/save_manager.h"
#include "support/temp_dir.h"
#include "support/temp_prefs.h"

namespace rw {
namespace {

class SkinManagerTest : public testing::Test {
 protected:
  SkinManagerTest() : world({RW_DATA_DIR}) {}
  SkinManager& Init() {
    // The save manager is reloaded first, so that values a test has just put in PlayerPrefs are
    // picked up before the skins are set up.
    SaveManager::ResetInstance();
    SaveManager::Instance().Init();
    SkinManager::ResetInstance();
    SkinManager::Instance().Init(Assets::Of(world));
    return SkinManager::Instance();
  }
  // Collects into a sorted set, so the comparisons do not depend on catalogue order.
  std::set<std::string> Unlocked(SkinManager& skins) {
    std::set<std::string> ids;
    for (auto& [id, data] : skins.skinDataDic)
      if (data->isUnlock) ids.insert(id);
    return ids;
  }
  test::TempPrefs prefs;
  World world;
};

TEST_F(SkinManagerTest, FreshInstallWearsTheOnlyUnlockedSkinOne) {
  SkinManager& skins = Init();
  EXPECT_EQ(Unlocked(skins), std::set<std::string>{"1"});
  EXPECT_EQ(skins.CurrentSelectSkinID, "1");
  // Skin "1" is unlocked without being written to the store.
  EXPECT_FALSE(PlayerPrefs::HasKey(SaveConfig::SKIN_KEY));
  EXPECT_FALSE(skins.IsUnlockAll());
  // The authored catalogue: ids "1".."8" at shop places 0..7, each its own model and icon.
  ASSERT_EQ(skins.skinDataDic.size(), 8u);
  std::set<std::string> models;
  for (int i = 0; i < 8; ++i) {
    // The dictionary can be indexed by position, so this also checks that catalogue order equals
    // shop order.
    const SkinInfo& info = *skins.skinDataDic[i].second->info;
    EXPECT_EQ(info.Id, std::to_string(i + 1));
    EXPECT_EQ(info.index, i);
    EXPECT_EQ(info.Name, "skin_" + info.Id);
    EXPECT_TRUE(info.SmallIcon);
    // Repeats collapse in the set, so a size of 8 below means that no two skins share a model.
    models.insert(info.ModelTemplate);
  }
  EXPECT_EQ(models.size(), 8u);
}

TEST_F(SkinManagerTest, SavedListUnlocksItsIdsAndSurvivesDuplicates) {
  // Reads as the two ids "2" and "5", not as the number 25. Skin "1" is unlocked besides, although
  // the string does not name it.
  PlayerPrefs::SetString(SaveConfig::SKIN_KEY, "25");
  SkinManager& skins = Init();
  EXPECT_EQ(Unlocked(skins), (std::set<std::string>{"1", "2", "5"}));
  skins.GetSkinDataByID("5")->Unlock();  // already there: appended again
  EXPECT_EQ(PlayerPrefs::GetString(SaveConfig::SKIN_KEY), "255");
  // Loading "255" meets the 5 twice and still gives the same three skins.
  EXPECT_EQ(Unlocked(Init()), (std::set<std::string>{"1", "2", "5"}));
}

TEST_F(SkinManagerTest, SelectRaisesMarksThenChangeAndSaves) {
  SkinManager& skins = Init();
  std::vector<std::string> seen;
  for (auto& [id, data] : skins.skinDataDic)
    data->SelectEvent.Subscribe([&seen, id = id](bool on) { seen.push_back(id + (on ? "+" : "-")); });
  skins.ChangeSkinEvent.Subscribe([&seen](SkinData& d) { seen.push_back("change " + d.info->Id); });
  skins.Select(*skins.GetSkinDataByID("1"));
  skins.Select(*skins.GetSkinDataByID("3"));
  // The worn skin is unmarked before the new one is marked, and the change event comes last.
  // Choosing the skin already worn goes through the same steps, hence "1-", "1+", "change 1".
  EXPECT_EQ(seen, (std::vector<std::string>{"1-", "1+", "change 1", "1-", "3+", "change 3"}));
  EXPECT_EQ(PlayerPrefs::GetString(SaveConfig::CURRENTSKIN_KEY), "3");
  // A fresh start reads the choice back, so Select alone is enough to save it.
  EXPECT_EQ(Init().CurrentSelectSkinID, "3");
}

TEST_F(SkinManagerTest, UnlockingEverySkinLeavesNoneToOffer) {
  SkinManager& skins = Init();
  // Eight skins with one unlocked from the start leave seven to unlock.
  for (int i = 0; i < 7; ++i) {
    skins.Unlock();
    EXPECT_TRUE(skins.GetCurrentSkinData()->isUnlock);
  }
  EXPECT_TRUE(skins.IsUnlockAll());
  EXPECT_EQ(skins.GetLockSkinData(), nullptr);
  const std::string worn = skins.CurrentSelectSkinID;
  skins.Unlock();  // nothing left: nothing changes
  EXPECT_EQ(skins.CurrentSelectSkinID, worn);
}

TEST_F(SkinManagerTest, UnknownSavedSkinFallsBackToOne) {
  // No skin in the catalogue has this id.
  PlayerPrefs::SetString(SaveConfig::CURRENTSKIN_KEY, "z");
  EXPECT_EQ(Init().CurrentSelectSkinID, "1");
  EXPECT_TRUE(SkinManager::Instance().GetCurrentSkinData());
}

TEST(SkinCatalogue, BadIdsStopTheLoad) {
  struct Case {
    std::vector<std::string> ids;
    std::string error;
    // Skins loaded before the error. With 1, 2, 2, 3 the load stops at the second 2, keeping two
    // and never reaching 3. An id "12" could not be told from "1" followed by "2" in the saved
    // string.
    size_t kept;
  } cases[] = {{{"1", "2", "2", "3"}, "duplicate skin id", 2}, {{"1", "12"}, "skin id must be one character", 1}};
  for (const Case& c : cases) {
    const test::TempDir temp;
    const auto& root = temp.path();
    std::filesystem::create_directories(root / "ScriptableObject/Skin");
    // The numbered names put the catalogue in the order of the ids. Each stream is a temporary
    // that closes at the end of its statement, so the files are complete before the world opens
    // the folder.
    for (size_t i = 0; i < c.ids.size(); ++i)
      std::ofstream(root / "ScriptableObject/Skin" / ("s" + std::to_string(i) + ".json"))
          << R"({"Id": ")" << c.ids[i] << R"(", "index": )" << i << "}";
    World world({root});
    // A new store per case, so nothing saved in one round reaches the next.
    test::TempPrefs prefs;
    SaveManager::ResetInstance();
    SaveManager::Instance().Init();
    SkinManager::ResetInstance();
    try {
      SkinManager::Instance().Init(Assets::Of(world));
      // Records the failure without leaving the loop, so the count below is still checked.
      ADD_FAILURE() << "no error for " << c.error;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
    EXPECT_EQ(SkinManager::Instance().skinDataDic.size(), c.kept);
    std::filesystem::remove_all(root);
  }
}

}  // namespace
}  // namespace rw
