/*
 * Tests the rating panel, the message popup and a picture player that steps through sprites. The
 * rating tests press stars and then confirm or cancel, and read the recorded links and the saved
 * value. The popup tests follow the one live instance and its callback through reuse, closing and
 * a popup opened from another. The last test advances time in steps of 0.01 s and notes when the
 * shown frame changes.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/save/save_config.h"
#include "game/services/tamzor_utils.h"
#include "game/ui/meta/evaluate_panel.h"
#include "game/ui/meta/play_gif.h"
#include "game/ui/meta/popup_view.h"
#include "support/temp_prefs.h"
#include "support/url_recorder.h"

namespace rw {
namespace {

class RatingTest : public testing::Test {
 protected:
  RatingTest() {
    ServiceSettings s;
    s.storeUrl = "https://store.example";
    s.appId = "com.ropewalk.game";
    s.feedbackMail = "feedback@ropewalk.example";
    s.productName = "Ropewalk";
    s.version = "0.1";
    // Links are built from these settings, so they are set before any button can be pressed.
    TamzorUtils::Configure(s);
    root.SetActive(false);
    panel = &root.AddComponent<EvaluatePanel>();
    for (int i = 0; i < 5; ++i) {
      auto& star = world.CreateObject("Star" + std::to_string(i + 1), &root.transform()).AddComponent<Button>();
      // FilledStars finds this child by its name and counts the star as filled while it is active.
      world.CreateObject("Image", &star.transform());
      panel->starList.emplace_back(&star);
    }
    panel->closeBtn = &world.CreateObject("Confirm", &root.transform()).AddComponent<Button>();
    panel->cancelBtn = &world.CreateObject("Cancel", &root.transform()).AddComponent<Button>();
    root.SetActive(true);
  }
  // The settings are shared by the whole process, so they are cleared for the tests that follow.
  ~RatingTest() override { TamzorUtils::Configure({}); }
  int FilledStars() const {
    int n = 0;
    for (auto& star : panel->starList) n += star->transform().Find("Image")->gameObject().activeSelf();
    return n;
  }

  test::TempPrefs prefs;
  test::UrlRecorder links;
  World world;
  // Must stay below world, which creates it, because members are initialised in the order they are
  // declared.
  GameObject& root = world.CreateObject("EvaluatePanel");
  EvaluatePanel* panel = nullptr;
};

TEST_F(RatingTest, OpensWithFiveStars) {
  // The index counts from 0, so 4 is the fifth star.
  EXPECT_EQ(panel->index, 4);
  EXPECT_EQ(FilledStars(), 5);
}

TEST_F(RatingTest, LowStarsMailAndHighStarsOpenTheStore) {
  struct Case {
    int star;  // 1-based; 0 leaves the default
    std::string linkStart;
    int filled;
  };
  // Stars 3 and 4 lie on either side of the border: up to three stars open a mail, four and more
  // the store page.
  const Case cases[] = {
      {0, "https://store.example/store/apps/details?id=com.ropewalk.game", 5},
      {3, "mailto:feedback@ropewalk.example?subject=Ropewalk0.1", 3},
      {4, "https://store.example/store/apps/details?id=com.ropewalk.game", 4},
      {1, "mailto:feedback@ropewalk.example?subject=", 1},
  };
  for (const Case& c : cases) {
    // The case before has saved a rating, recorded a link and closed the panel, so all three are
    // put back first.
    PlayerPrefs::DeleteAll();
    links.urls.clear();
    root.SetActive(true);
    panel->index = 4;
    if (c.star) panel->starList[c.star - 1]->Press();
    EXPECT_EQ(FilledStars(), c.filled) << c.star;
    panel->closeBtn->Press();
    ASSERT_EQ(links.urls.size(), 1u) << c.star;
    // Searching backwards from position 0 can match only at the start, so this compares prefixes.
    EXPECT_EQ(links.urls[0].rfind(c.linkStart, 0), 0u) << links.urls[0];
    EXPECT_EQ(PlayerPrefs::GetInt(SaveConfig::EVALUATED, 0), SaveConfig::EVALUATE_MAX) << c.star;
    EXPECT_FALSE(root.activeSelf());
  }
}

TEST_F(RatingTest, TheMailSubjectCannotAddHeaders) {
  ServiceSettings s = TamzorUtils::settings();
  // Left as they are, '&' and '=' would begin a separate cc field in the mail link. Encoded as %26
  // and %3D they remain part of the subject.
  s.productName = "Rope&cc=x@y walk";
  TamzorUtils::Configure(s);
  panel->starList[0]->Press();
  panel->closeBtn->Press();
  ASSERT_EQ(links.urls.size(), 1u);
  EXPECT_NE(links.urls[0].find("subject=Rope%26cc%3Dx%40y%20walk0.1"), std::string::npos) << links.urls[0];
}

TEST_F(RatingTest, CancelSavesNothing) {
  // A value stored beforehand shows that cancelling neither overwrites nor clears it.
  PlayerPrefs::SetInt(SaveConfig::EVALUATED, 3);
  panel->starList[4]->Press();
  panel->cancelBtn->Press();
  EXPECT_FALSE(root.activeSelf());
  EXPECT_TRUE(links.urls.empty());
  EXPECT_EQ(PlayerPrefs::GetInt(SaveConfig::EVALUATED, 0), 3);
}

TEST(PopupView, OneOkButtonOrAnOkAndCancelPair) {
  World world({RW_DATA_DIR});
  int oks = 0;
  for (bool single : {true, false}) {
    PopupView& popup = PopupView::Show(world, [&] { ++oks; }, single, "Saved", single);
    EXPECT_EQ(popup.yesBtn01->gameObject().activeSelf(), single);
    EXPECT_EQ(popup.yesBtn02->gameObject().activeSelf(), !single);
    EXPECT_EQ(popup.cancelBtn02->gameObject().activeSelf(), !single);
    EXPECT_EQ(popup.closeButton->gameObject().activeSelf(), single);
    EXPECT_EQ(popup.descriptionText->text(), "Saved");
    // Showing again does not queue a second callback: the single OK press below adds one to oks,
    // not two.
    EXPECT_EQ(&PopupView::Show(world, [&] { ++oks; }, single, "Again", single), &popup) << "a live popup is reused";
    (single ? popup.yesBtn01 : popup.cancelBtn02)->Press();
    world.Frame(1.0 / 60);
    // Once closed, the popup must leave neither instance nor callback behind, or the next round
    // would start with the old ones.
    EXPECT_FALSE(PopupView::instance);
    EXPECT_FALSE(PopupView::s_callback);
  }
  EXPECT_EQ(oks, 1) << "OK runs the callback once; cancel runs nothing";
}

TEST(PopupView, AnOkThatOpensAnotherPopupGetsANewOne) {
  World world({RW_DATA_DIR});
  PopupView* second = nullptr;
  // The callback opens the second popup while the first is closing. If the first were reused, the
  // new message would vanish with it; the frame below must also leave instance on the second.
  PopupView& first = PopupView::Show(
      world, [&] { second = &PopupView::Show(world, nullptr, false, "Next", true); }, false, "First", true);
  first.yesBtn01->Press();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, &first);
  world.Frame(1.0 / 60);
  EXPECT_EQ(PopupView::instance.Get(), second);
  EXPECT_EQ(second->descriptionText->text(), "Next");
}

TEST(PlayGif, FourFramesAtTenASecondShowAtOnceThenStayOnTheLast) {
  World world;
  GameObject& object = world.CreateObject("Gif");
  object.SetActive(false);
  auto& image = object.AddComponent<Image>();
  auto& gif = object.AddComponent<PlayGif>();
  for (int i = 0; i < 4; ++i) gif.UIArray.push_back(std::make_shared<Sprite>());
  gif.playSpeed = 10;
  // Gives the shown frame counted from 1, or 0 when the image holds none of them.
  auto frameShown = [&] {
    for (size_t i = 0; i < gif.UIArray.size(); ++i)
      if (image.sprite == gif.UIArray[i]) return static_cast<int>(i) + 1;
    return 0;
  };
  world.Frame(0.01);
  object.SetActive(true);
  EXPECT_EQ(frameShown(), 1) << "the first frame shows on activation";
  std::vector<std::pair<double, int>> seen;  // game time, frame
  // Sixty steps cover 0.6 s, longer than the 0.4 s that four frames take.
  for (int step = 1; step <= 60; ++step) {
    world.Frame(0.01);
    // Only changes are recorded, so four entries mean that no frame came back after the last one.
    if (seen.empty() || seen.back().second != frameShown()) seen.emplace_back(step * 0.01, frameShown());
  }
  ASSERT_EQ(seen.size(), 4u);
  // The fourth frame is due after three waits of 0.1 s; the tolerance allows for about one extra
  // step per wait.
  EXPECT_EQ(seen[3].second, 4);
  // Each frame waits its 0.1 s plus the step that crosses it.
  EXPECT_NEAR(seen[3].first, 0.3, 0.04);
  EXPECT_EQ(frameShown(), 4) << "without Loop it stays on the last frame";
}

}  // namespace
}  // namespace rw
