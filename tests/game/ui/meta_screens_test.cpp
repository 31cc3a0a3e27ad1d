/*
 * Tests paging and skin rewards at three sizes. PagerScene drives a PageView on a bare canvas with
 * an imitated drag, SkinShopTest opens the real shop panel over an invented catalogue, and the
 * offer test plays a game run from a won level to the win screen. The shop tests work through
 * process-wide managers, so the fixture resets the save and skin managers before it fills the
 * catalogue and clears the skins last.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/assets/assets.h"
#include "engine/render/offscreen_device.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/meta/skin_manager.h"
#include "game/save/save_manager.h"
#include "game/services/tamzor_ad_manager.h"
#include "game/ui/level/video_btn.h"
#include "game/ui/meta/page_view.h"
#include "game/ui/meta/skin_panel.h"
#include "game/ui/meta/skin_view.h"
#include "game/ui/meta/unlock_panel.h"
#include "support/game_run.h"
#include "support/temp_prefs.h"

namespace rw {
namespace {

using test::GameRun;

// A bare world with a canvas and a pager of `pages` pages, 600 units wide.
struct PagerScene {
  explicit PagerScene(int pages) {
    GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& view = world.CreateObject("Scroll", &canvas.transform());
    // Kept inactive until the content and its pages exist, so that the pager can work out its page
    // positions when it wakes up.
    view.SetActive(false);
    view.AddComponent<RectTransform>().SetSizeDelta({600, 400});
    GameObject& strip = world.CreateObject("Content", &view.transform());
    auto& content = strip.AddComponent<RectTransform>();
    for (int i = 0; i < pages; ++i) world.CreateObject("Page", &strip.transform()).AddComponent<RectTransform>();
    scroll = &view.AddComponent<ScrollRect>();
    scroll->content = content;
    pager = &view.AddComponent<PageView>();
    pager->content = content;
    view.SetActive(true);
    world.Frame(1.0 / 60);
  }
  // Imitates a finger: the position set between the two drag calls is where it lets go, from 0 at
  // the first page to 1 at the last. OnEndDrag picks the page from it.
  void Release(float at) {
    pager->OnBeginDrag();
    scroll->SetHorizontalNormalizedPosition(at);
    pager->OnEndDrag();
  }
  // The world owns the objects behind both pointers, so neither may be used after this struct is
  // gone.
  World world;
  ScrollRect* scroll = nullptr;
  PageView* pager = nullptr;
};

TEST(PageViewTest, AReleaseSnapsToTheNearerPageTheLeftOneOnATie) {
  struct Case {
    float releasedAt;
    int page;
  };
  // Pages at 0, 0.5 and 1; sensitivity 0 throws nothing beyond the release.
  for (const Case c : {Case{0.3f, 1}, Case{0.25f, 0}, Case{0.75f, 1}, Case{0.8f, 2}}) {
    PagerScene scene(3);
    // Page i of n sits at i / (n - 1). A release at 0.3 is 0.3 from page 0 but 0.2 from page 1, so
    // it goes to 1; 0.25 is a tie and goes left to 0.
    ASSERT_EQ(scene.pager->posList, (std::vector<float>{0, 0.5f, 1}));
    std::vector<std::string> settled;
    // The callback gets the page number as text counted from 1, while GetCurrentPageIndex counts
    // from 0. One release must report one page.
    scene.pager->OnSetBtnStateCallback.Subscribe([&](std::string page) { settled.push_back(page); });
    scene.Release(c.releasedAt);
    // The index already names the target page at release, before the strip has moved there.
    EXPECT_EQ(scene.pager->GetCurrentPageIndex(), c.page) << c.releasedAt;
    // Twenty frames of 1 / 60 s make 0.33 s, enough for the snap to finish.
    for (int i = 0; i < 20; ++i) scene.world.Frame(1.0 / 60);  // the snap takes 1 / smoothing = 0.25 s
    EXPECT_FLOAT_EQ(scene.scroll->horizontalNormalizedPosition(), scene.pager->posList[c.page]);
    EXPECT_EQ(settled, std::vector<std::string>{std::to_string(c.page + 1)});
  }
}

TEST(PageViewTest, InactiveAndActiveAgainItShowsTheFirstPageWithNoCurrentPage) {
  PagerScene scene(3);
  scene.pager->PageTo(2);
  scene.pager->PageTo(7);  // outside: ignored
  EXPECT_EQ(scene.pager->GetCurrentPageIndex(), 2);
  scene.pager->gameObject().SetActive(false);
  scene.pager->gameObject().SetActive(true);
  EXPECT_EQ(scene.pager->GetCurrentPageIndex(), -1);
  EXPECT_FLOAT_EQ(scene.scroll->horizontalNormalizedPosition(), 0);
}

// The shop's own templates over a catalogue of `count` skins, the first `owned` owned.
class SkinShopTest : public testing::Test {
 protected:
  // Ids are single letters from 'a' on, so keep count within 26. The worn index must be below
  // count, since it is used unchecked. The catalogue and the worn skin have to be in place before
  // the panel is built, because its pages, dots and opening page depend on them.
  void Build(int count, int owned, int worn) {
    SaveManager::ResetInstance();
    SaveManager::Instance().Init();
    SkinManager::ResetInstance();
    auto& skins = SkinManager::Instance().skinDataDic;
    for (int i = 0; i < count; ++i) {
      auto info = std::make_shared<SkinInfo>();
      info->Id = std::string(1, static_cast<char>('a' + i));
      info->index = i;
      info->Name = "skin_" + info->Id;
      auto data = std::make_unique<SkinData>();
      data->info = info;
      data->isUnlock = i < owned;
      skins.emplace_back(info->Id, std::move(data));
    }
    SkinManager::Instance().CurrentSelectSkinID = skins[worn].first;
    GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    panel = Assets::Of(world).Instantiate("templates/ui/SkinPanel", &canvas.transform()).GetComponent<SkinPanel>();
    panel->gameObject().SetActive(true);
    for (int i = 0; i < 3; ++i) world.Frame(1.0 / 60);
  }
  std::vector<int> CellsPerPage() {
    std::vector<int> cells;
    for (Transform* page : panel->scroll->content->transform().children()) cells.push_back(page->childCount());
    return cells;
  }
  // The first child of a dot is its lit mark. Returns the index of the first lit dot, or -1 if
  // none is lit.
  int LitDot() {
    int i = 0;
    for (Transform* dot : panel->pageDotContainer->children()) {
      if (dot->children().front()->gameObject().activeSelf()) return i;
      ++i;
    }
    return -1;
  }
  // The skins the cells point at outlive the world that holds the cells.
  struct ResetSkinsLast {
    // Members are destroyed in reverse order, so this one, declared before the world, runs after
    // the world is gone. Moved below it, the reset would drop the skins while cells still point at
    // them.
    ~ResetSkinsLast() { SkinManager::ResetInstance(); }
  } resetSkinsLast;
  test::TempPrefs prefs;
  World world{{RW_DATA_DIR}};
  SkinPanel* panel = nullptr;
};

TEST_F(SkinShopTest, ThirteenSkinsMakeThreePagesAndTheWornSkinsPageOpens) {
  Build(13, 13, 6);  // index 6: the first cell of the second page
  // A page holds six cells, so 13 skins split into 6, 6 and 1, and skin 6 opens page 6 / 6 = 1.
  EXPECT_EQ(CellsPerPage(), (std::vector<int>{6, 6, 1}));
  EXPECT_EQ(panel->pageDotContainer->childCount(), 3);
  EXPECT_EQ(panel->scroll->GetCurrentPageIndex(), 1);
  EXPECT_EQ(LitDot(), 1);
  EXPECT_FALSE(panel->videoBtn->gameObject().activeSelf()) << "every skin is owned";
  int marked = 0;
  for (const auto& cell : panel->skinItemList) marked += cell->selectObj->activeSelf();
  EXPECT_EQ(marked, 1);
}

TEST_F(SkinShopTest, LockedSkinsAreSilhouettesThatCannotBeWornAndTheVideoUnlocksOne) {
  // Set before the shop opens, because the video button reads whether a video is ready when it is
  // activated.
  TamzorAdManager::Instance().SetBackend(std::make_shared<ScriptedAdBackend>());
  Build(8, 1, 0);
  // Only skin 'a' is owned here, so the cell at index 3 is a locked one.
  SkinView& locked = *panel->skinItemList[3];
  EXPECT_EQ(locked.skinIcon->color, Color::Black());
  EXPECT_TRUE(locked.skinBgLock->activeSelf());
  locked.OnSelect();
  EXPECT_EQ(SkinManager::Instance().CurrentSelectSkinID, "a");
  ASSERT_TRUE(panel->videoBtn->gameObject().activeSelf());
  panel->videoBtn->ShowVideo();
  // Which of the seven locked skins the video gives is left open, so the test counts the owned
  // ones and asks only that the worn skin has changed.
  int owned = 0;
  for (const auto& [id, data] : SkinManager::Instance().skinDataDic) owned += data->isUnlock;
  EXPECT_EQ(owned, 2);
  EXPECT_NE(SkinManager::Instance().CurrentSelectSkinID, "a") << "the new skin is worn";
  TamzorAdManager::Instance().SetBackend(nullptr);
}

// The offer through the game: level 5 won with a locked skin and a ready video.
struct OfferCase {
  const char* name;
  // When empty, the preference is not written at all.
  std::string owned;  // the saved list of owned skins
  TamzorVideoStatus video;
};

TEST(UnlockOfferTest, TheOfferUnlocksAndDressesOnlyForAVideoWatchedToTheEnd) {
  const OfferCase cases[] = {
      {"watched", "", TamzorVideoStatus::SUCCESS},
      {"cancelled", "", TamzorVideoStatus::CANCEL},
      {"all owned: no offer", "12345678", TamzorVideoStatus::SUCCESS},
  };
  for (const OfferCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto ads = std::make_shared<ScriptedAdBackend>();
    // One scripted outcome is enough, as each run plays at most one video.
    ads->outcomes = {c.video};
    GameRun run("rw_offer", [&](PreferenceStore& store) {
      store.SetString("new user", "1");
      store.SetInt("LastLevel", 5);
      if (!c.owned.empty()) store.SetString("skin", c.owned);
    }, ads);
    ASSERT_GE(run.Until([&] { return run.scene() == "level5" && !run.game().loading(); }), 0);
    run.game().Win(true);  // the offer opens at once
    // With nothing left to unlock, the win screen must come without the offer in between.
    if (!c.owned.empty()) {
      EXPECT_FALSE(run.Active("UnlockPanel"));
      EXPECT_GE(run.Until([&] { return run.Active("ContinueBtn"); }, 2), 0);
      continue;
    }
    ASSERT_TRUE(run.Active("UnlockPanel"));
    UnlockPanel& offer = *UnlockPanel::instance.Get();
    // The decline label: invisible for 2 s, then only faint.
    float maxAlpha = 0;
    for (double t = 0; t < 4; t += GameRun::kFrame) {
      const float alpha = offer.noThanksText->color.a;
      // The small margin keeps rounding in the summed time from testing the frame at 2 s itself,
      // where the label may already start to show.
      if (t < 2 - 1e-6) {
        EXPECT_EQ(alpha, 0) << t;
      }
      maxAlpha = std::max(maxAlpha, alpha);
      run.Step();
    }
    EXPECT_NEAR(maxAlpha, UnlockPanel::kDeclineAlpha, 1e-3);
    // Taken before the click, so that the checks below speak of the skin that was on offer.
    SkinData& offered = *offer.data;
    run.Click("GetBtn");
    run.Step(0.2);
    const bool watched = c.video == TamzorVideoStatus::SUCCESS;
    // Unlocking, dressing, saving and the continue button must all agree with the outcome. A
    // cancelled video changes none of them, and the offer stays open until it is declined.
    EXPECT_EQ(offered.isUnlock, watched);
    EXPECT_EQ(SkinManager::Instance().CurrentSelectSkinID == offered.info->Id, watched);
    EXPECT_EQ(run.Active("TapToContinueBtn"), watched);
    EXPECT_EQ(run.Prefs("skin", std::string()), watched ? offered.info->Id : "");
    run.Click(watched ? "TapToContinueBtn" : "NoThanksBtn");
    EXPECT_FALSE(run.Active("UnlockPanel"));
    EXPECT_GE(run.Until([&] { return run.Active("ContinueBtn"); }, 2), 0) << "the win screen follows the offer";
  }
}

}  // namespace
}  // namespace rw
