/*
 * Tests the rewarded video button against a scripted ad backend. The fixture installs that backend
 * in the shared TamzorAdManager and wires an inactive button to a mask and a reward counter; the
 * tests then choose outcomes or readiness and show the button. Readiness is read at activation, so
 * the order of those two steps decides what a test sees.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/services/scripted_ad_backend.h"
#include "game/services/tamzor_ad_manager.h"
#include "game/ui/level/ui_main.h"
#include "game/ui/level/video_btn.h"

namespace rw {
namespace {

class VideoBtnTest : public testing::Test {
 protected:
  VideoBtnTest() {
    TamzorAdManager::Instance().SetBackend(ads);
    GameObject& go = world.CreateObject("Video");
    go.SetActive(false);
    button = &go.AddComponent<Button>();
    mask = &world.CreateObject("Mask", &go.transform());
    video = &go.AddComponent<VideoBtn>();
    video->btn = button;
    video->mask = *mask;
    video->InitCallback("SkinShop", [this] { ++rewards; });
  }
  ~VideoBtnTest() override {
    // The ad manager outlives the fixture, so a backend or flag left in it would carry over into
    // the next test.
    TamzorAdManager::Instance().SetBackend(nullptr);
    TamzorAdManager::Instance().JustShowVideo = false;
  }

  std::shared_ptr<ScriptedAdBackend> ads = std::make_shared<ScriptedAdBackend>();
  World world;
  Button* button = nullptr;
  GameObject* mask = nullptr;
  VideoBtn* video = nullptr;
  int rewards = 0;
};

TEST_F(VideoBtnTest, OnlyAVideoWatchedToTheEndGrantsTheReward) {
  video->gameObject().SetActive(true);
  const TamzorVideoStatus outcomes[] = {TamzorVideoStatus::CANCEL, TamzorVideoStatus::FAIL, TamzorVideoStatus::NOREADY,
                                        TamzorVideoStatus::NONET, TamzorVideoStatus::SUCCESS};
  for (auto status : outcomes) {
    // Each press uses the outcome queued just before it, so five videos play and only the last one
    // pays.
    ads->outcomes.push_back(status);
    button->Press();
  }
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(ads->videos.size(), 5u);
  EXPECT_TRUE(TamzorAdManager::Instance().JustShowVideo) << "a shop video counts against interstitials";
}

TEST_F(VideoBtnTest, NotReadyAtActivationMeansMaskedUntilShownAgain) {
  ads->ready = false;
  video->gameObject().SetActive(true);
  EXPECT_TRUE(mask->activeSelf());
  EXPECT_FALSE(button->interactable);
  ads->ready = true;
  EXPECT_TRUE(mask->activeSelf()) << "the state is read only when the button is shown";
  video->gameObject().SetActive(false);
  video->gameObject().SetActive(true);
  EXPECT_FALSE(mask->activeSelf());
  EXPECT_TRUE(button->interactable);
}

TEST_F(VideoBtnTest, TheHudSkipButtonShowsOnlyWithAReadyVideo) {
  GameObject& hud = world.CreateObject("HUD");
  auto& ui = hud.AddComponent<UIMain>();
  GameObject& skin = world.CreateObject("Skin", &hud.transform());
  ui.skinBtn = &skin.AddComponent<Button>();
  ui.skipBtn = video;
  ads->ready = false;
  // With no video ready, the skin button keeps its place; otherwise the skip button replaces it.
  ui.EnableSkipBtn();
  EXPECT_FALSE(video->gameObject().activeSelf());
  EXPECT_TRUE(skin.activeSelf());
  ads->ready = true;
  ui.EnableSkipBtn();
  EXPECT_TRUE(video->gameObject().activeSelf());
  EXPECT_FALSE(skin.activeSelf());
  // Shown again by hand, to prove that the skin button is hidden only by the call that brings the
  // skip button up.
  skin.SetActive(true);
  ui.EnableSkipBtn();
  EXPECT_TRUE(skin.activeSelf()) << "a second call while shown leaves the skin button alone";
}

}  // namespace
}  // namespace rw
