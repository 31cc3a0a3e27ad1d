/*
 * Checks the collection album: loading the catalogue, progress and titles, revealing pieces, and
 * saving. The state of a piece comes from two maps in SaveManager, newLockCollectionSave for
 * pieces won but not yet revealed and newCollectionSave for revealed ones. Both managers are
 * singletons. Boot resets and reloads them over the same preference store, so calling it again
 * within a test acts as the next run of the game.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "game/meta/collection_manager.h"
#include "game/meta/red_mark_manager.h"
#include "game/save/save_config.h"
#include "game/save/save_manager.h"
#include "support/temp_prefs.h"

namespace rw {
namespace {

// The fixture folder holds collection "1" of ten pieces, "2" of three and a second "1".
class CollectionManagerTest : public testing::Test {
 protected:
  CollectionManagerTest() : world({std::string(RW_TEST_DATA_DIR) + "/game/collections"}) { Boot(); }
  // Runs before the members are destroyed, so the manager is reset while the world and its assets
  // still exist.
  ~CollectionManagerTest() override { CollectionManager::ResetInstance(); }
  void Boot() {
    // The save data is reloaded before the collections, whose piece states are read from it.
    SaveManager::ResetInstance();
    SaveManager::Instance().Init();
    CollectionManager::ResetInstance();
    // The fixture folder makes Init throw on each Boot. The message is kept for the first test,
    // and the collections read before the error remain usable for the others.
    try {
      CollectionManager::Instance().Init(Assets::Of(world));
    } catch (const std::runtime_error& e) {
      error = e.what();
    }
  }
  CollectionManager& collections() { return CollectionManager::Instance(); }
  SaveManager& save() { return SaveManager::Instance(); }
  CollectionInfo& Info(const std::string& id) { return *collections().GetCollectionData(id)->info; }
  // Searches by authored id, because position and id differ: collection "2" lists its pieces as 2,
  // 0, 1. An unknown id throws and so fails the test.
  TreasureData& Piece(const std::string& id, int pieceId) {
    for (auto& piece : *collections().GetTreasureList(id))
      if (piece->treasureInfo->id == pieceId) return *piece;
    throw std::out_of_range("no piece");
  }

  // Declared first, so the temporary store is in place before the world is built and before Boot
  // reads the save.
  test::TempPrefs prefs;
  World world;
  std::string error;
};

TEST_F(CollectionManagerTest, DuplicateIdStopsInitKeepingTheCollectionsBeforeIt) {
  EXPECT_EQ(error, "duplicate collection id");
  ASSERT_EQ(collections().collectionDataDic.size(), 2u);
  // Ten pieces show that the second "1" neither replaced the first nor added to it.
  EXPECT_EQ(collections().GetTreasureList("1")->size(), 10u);
  // Pieces keep their authored order until the album sorts them.
  std::vector<int> ids;
  for (auto& piece : *collections().GetTreasureList("2")) ids.push_back(piece->treasureInfo->id);
  EXPECT_EQ(ids, (std::vector<int>{2, 0, 1}));
}

TEST_F(CollectionManagerTest, ProgressAndTitleStepAtTheFirstTheThirdAndTheLastPiece) {
  struct Case {
    std::vector<int> revealed;
    // Revealed entries divided by the ten pieces of collection "1": three entries give 0.3, and
    // eleven give 1.1.
    float progress;
    const char* title;
    const char* colour;
  };
  const Case cases[] = {
      {{}, 0.f, "txtTitle1", "#49D804"},
      {{3}, 0.1f, "txtTitle2", "#0CA7FA"},
      {{3, 4}, 0.2f, "txtTitle2", "#0CA7FA"},
      {{3, 4, 5}, 0.3f, "txtTitle3", "#E100FF"},
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 1.f, "txtTitle4", "#F77012"},
      // A piece revealed twice counts twice: past 1 is not exactly 1.
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9}, 1.1f, "txtTitle3", "#E100FF"},
  };
  for (const Case& c : cases) {
    // Works on the save in memory. For the empty case the key is left out altogether instead of
    // holding an empty list.
    save().newCollectionSave.clear();
    if (!c.revealed.empty()) save().newCollectionSave["1"] = c.revealed;
    // The order of the chain matters: the first call stores the progress in the info and returns
    // it, and the second picks title and colour from that progress.
    CollectionInfo& info = Info("1").GetCurrentCollectionProgress().GetCurrentTitle();
    EXPECT_FLOAT_EQ(info.currentCollectionProgress, c.progress) << c.revealed.size();
    EXPECT_EQ(info.currentTitle, c.title) << c.revealed.size();
    EXPECT_EQ(info.currentTitleCollor, c.colour) << c.revealed.size();
  }
}

TEST_F(CollectionManagerTest, UnlockRevealsTheOldestPendingPieceAndDropsTheEmptyList) {
  int collectionRefreshes = 0, fourRefreshes = 0, sevenRefreshes = 0;
  collections().GetCollectionData("1")->OnRefresh.Subscribe([&] { ++collectionRefreshes; });
  Piece("1", 4).OnRefresh.Subscribe([&] { ++fourRefreshes; });
  Piece("1", 7).OnRefresh.Subscribe([&] { ++sevenRefreshes; });
  // The front of the list is the oldest win, so 4 is revealed before 7.
  save().newLockCollectionSave["1"] = {4, 7};
  // True means that a piece is waiting to be revealed, not that the collection is open.
  EXPECT_TRUE(collections().isUnlock("1"));

  collections().Unlock("1");
  EXPECT_EQ(Piece("1", 4).GetState(), TreasureType::Unlock);
  EXPECT_EQ(Piece("1", 7).GetState(), TreasureType::Lock);
  // Piece 0 is in neither list, which reads as Unknown.
  EXPECT_EQ(Piece("1", 0).GetState(), TreasureType::Unknown);
  EXPECT_EQ((std::pair{fourRefreshes, sevenRefreshes}), (std::pair{1, 0}));

  collections().Unlock("1");
  // Taking the last pending piece removes the key itself, so no empty list stays behind.
  EXPECT_FALSE(save().newLockCollectionSave.contains("1"));
  EXPECT_FALSE(collections().isUnlock("1"));
  EXPECT_EQ(save().newCollectionSave["1"], (std::vector<int>{4, 7}));
  // The collection's event fires once per reveal, while a piece's event fires only for its own.
  EXPECT_EQ((std::tuple{collectionRefreshes, fourRefreshes, sevenRefreshes}), (std::tuple{2, 1, 1}));
  // Nothing pending: nothing happens.
  collections().Unlock("1");
  EXPECT_EQ(collectionRefreshes, 2);

  // Both lists are in the store: the next run shows the same album.
  Boot();
  EXPECT_EQ(Piece("1", 7).GetState(), TreasureType::Unlock);
  EXPECT_EQ(save().newCollectionSave["1"], (std::vector<int>{4, 7}));
}

TEST_F(CollectionManagerTest, APieceWonAgainAfterItsRevealIsPendingAgain) {
  save().newCollectionSave["2"] = {1};
  save().newLockCollectionSave["2"] = {1};
  // The piece is in both lists, and the pending one decides.
  EXPECT_EQ(Piece("2", 1).GetState(), TreasureType::Lock);
}

TEST_F(CollectionManagerTest, ASaveWithoutCollectionKeysLoadsWithEveryPieceUnknownAndKeepsTheRest) {
  PlayerPrefs::SetInt(SaveConfig::LAST_LEVEL, 6);
  PlayerPrefs::SetString(SaveConfig::SKIN_KEY, "25");
  PlayerPrefs::SetString(SaveConfig::REDMARK, "Skin:1");
  // The fixture has already booted once, so values put in the store here are seen only after the
  // Boot that follows.
  Boot();
  for (const auto& [id, pieces] : collections().treasureDataDic)
    for (const auto& piece : pieces) EXPECT_EQ(piece->GetState(), TreasureType::Unknown) << id;
  EXPECT_FALSE(collections().isUnlock("1"));
  // The second argument is the default; 6 differs from it, so the saved value really was read.
  EXPECT_EQ(PlayerPrefs::GetInt(SaveConfig::LAST_LEVEL, 1), 6);
  EXPECT_EQ(PlayerPrefs::GetString(SaveConfig::SKIN_KEY, ""), "25");
  EXPECT_TRUE(RedMarkManager::Instance().GetRedMarkByType(RedMarkId::Skin));
  EXPECT_FALSE(RedMarkManager::Instance().GetRedMarkByType(RedMarkId::Collection));
}

}  // namespace
}  // namespace rw
