/*
 * Plays the collection album through a whole game run. Saved preferences put the pieces into three
 * states, the album is opened by its button, and one rewarded video reveals the pending piece.
 * Cells, title and video button are read before and after that video, so the steps build on one
 * another and must keep their order.
 */
#include <gtest/gtest.h>


#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/meta/collection_manager.h"
#include "game/ui/level/video_btn.h"
#include "game/ui/meta/collect_panel.h"
#include "game/ui/meta/page_view.h"
#include "game/ui/meta/treasure_view.h"
#include "support/game_run.h"

namespace rw {
namespace {

using test::GameRun;

// A player with piece 1 of collection 1 pending and pieces 0 and 3 revealed, on level 2.
GameRun Album(const std::string& lang = "en") {
  return GameRun("rw_album", [](PreferenceStore& store) {
    store.SetString("new user", "1");
    store.SetInt("LastLevel", 2);
    // The number before the colon is the collection, counted from 1; the digits after it are
    // pieces, counted from 0.
    store.SetString("new_lockCollection_key", "1:1,");
    store.SetString("new_collection_key", "1:03,");
  }, std::make_shared<ScriptedAdBackend>(), lang);
}

// Pages count from 0, so collection 1 is page 0. Neither the view nor the index is checked, so the
// album must exist and the piece must be in range.
TreasureView& Cell(GameRun& run, int page, int piece) {
  GameObject* view = run.world().Find("CollectionView" + std::to_string(page));
  return *view->GetComponentsInChildren<TreasureView>(true)[piece];
}

TEST(AlbumTest, APagePerCollectionWithCellsInTheirThreeLooksAndAVideoForThePendingPiece) {
  GameRun run = Album();
  ASSERT_GE(run.Until([&] { return run.scene() == "level2" && !run.game().loading(); }), 0);
  EXPECT_TRUE(run.Active("Mark")) << "the album button shows a piece waits";
  run.Click("CollectBtn");
  run.Step(0.5);
  auto& album = *run.world().FindObjectOfType<CollectPanel>();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(run.world().Find("CollectionView" + std::to_string(i))) << i;
  EXPECT_EQ(album.collectPageDotContainer->childCount(), 3);
  EXPECT_TRUE(album.collectPageDotContainer->children()[0]->children().front()->gameObject().activeSelf());
  EXPECT_TRUE(album.videoBtn->gameObject().activeSelf()) << "collection 1 has a pending piece";

  struct Look {
    int piece;
    bool icon, lock, unknown;
  };
  // Piece 0 is revealed, 1 is pending and 2 is neither, which gives one case for each look.
  for (const Look look : {Look{0, true, false, false}, Look{1, true, true, false}, Look{2, false, false, true}}) {
    TreasureView& cell = Cell(run, 0, look.piece);
    EXPECT_EQ(cell.icon->gameObject().activeSelf(), look.icon) << look.piece;
    EXPECT_EQ(cell.treasureName->gameObject().activeSelf(), look.icon) << look.piece;
    EXPECT_EQ(cell.lockImage->activeSelf(), look.lock) << look.piece;
    EXPECT_EQ(cell.unknownTreasure->activeSelf(), look.unknown) << look.piece;
  }
  EXPECT_EQ(Cell(run, 0, 1).icon->sprite, Cell(run, 0, 1).treasureData->treasureInfo->lockTreasureIcon);
  const Text& title = *run.world().Find("CollectionView0")->transform().Find("Card/Title")->gameObject().GetComponent<Text>();
  EXPECT_EQ(title.text(), "Treasure Hunter") << "two of six revealed";

  // Album scripts no outcome, so this step relies on the backend's default counting as a video
  // watched to the end.
  run.Click("VideoBtn");
  run.Step(0.2);
  EXPECT_EQ(Cell(run, 0, 1).treasureData->GetState(), TreasureType::Unlock);
  EXPECT_FALSE(album.videoBtn->gameObject().activeSelf()) << "nothing more pending in collection 1";
  EXPECT_EQ(title.text(), "Map Master") << "three of six revealed";
  run.Click("CloseBtn");
  EXPECT_FALSE(run.Active("CollectPanel"));
  GameObject& button = *run.world().Find("CollectBtn");
  // The mark is read only after the button is shown afresh; nothing here says that it clears
  // earlier.
  button.SetActive(false);
  button.SetActive(true);
  EXPECT_FALSE(run.Active("Mark")) << "every pending piece is revealed";
}

}  // namespace
}  // namespace rw
