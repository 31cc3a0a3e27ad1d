/*
 * Drives a running game with key events and direct UI calls, then checks which panels are active
 * and what became of the sound. Input goes into the world's queue and is handled when a frame is
 * stepped. The tests wait for loading to end before they act.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "game/ui/meta/follow_us_view.h"
#include "support/game_run.h"

namespace rw {
namespace {

using test::GameRun;

// Press and lift go into separate frames, so the key is up again before the next tap.
void Tap(GameRun& run, Key key) {
  Input::Of(run.world()).Push({InputEvent::Type::KeyDown, {0, 0}, key});
  run.Step();
  Input::Of(run.world()).Push({InputEvent::Type::KeyUp, {0, 0}, key});
  run.Step();
}

TEST(DesktopKeys, EscClosesTheTopScreenAndOnTheBareLevelOpensTheSettings) {
  GameRun run("rw_desktop_esc");
  ASSERT_GE(run.Until([&] { return !run.game().loading(); }), 0);
  ASSERT_FALSE(run.Active("SettingPanel"));
  Tap(run, Key::Escape);
  ASSERT_TRUE(run.Active("SettingPanel"));
  FollowUsView::Show(run.world());
  run.Step();
  Tap(run, Key::Escape);
  EXPECT_FALSE(FollowUsView::s_popup) << "the popup on top goes first";
  EXPECT_TRUE(run.Active("SettingPanel"));
  Tap(run, Key::Escape);
  EXPECT_FALSE(run.Active("SettingPanel"));
}

TEST(DesktopKeys, MSwitchesTheSoundAsTheSettingsSwitchDoes) {
  GameRun run("rw_desktop_mute");
  ASSERT_GE(run.Until([&] { return !run.game().loading(); }), 0);
  Tap(run, Key::Escape);
  auto* toggle = run.world().Find("SoundToggle")->GetComponent<Toggle>();
  ASSERT_TRUE(toggle->isOn());
  // Sound starts on, so the first press gives "0" and volume 0, the second "1" and volume 1.
  for (bool on : {false, true}) {
    Tap(run, Key::M);
    EXPECT_EQ(toggle->isOn(), on);
    EXPECT_EQ(run.Prefs("sound_key", ""), on ? "1" : "0");
    EXPECT_EQ(AudioListener::volume(), on ? 1.f : 0.f);
  }
  // The loop left the sound on. A key handler with a flag of its own would now switch off, and the
  // toggle would stay off.
  toggle->SetIsOn(false);
  Tap(run, Key::M);
  EXPECT_TRUE(toggle->isOn()) << "M starts from what the switch last set";
}

TEST(SettingPanel, APressOutsideTheCardClosesIt) {
  GameRun run("rw_desktop_outside");
  ASSERT_GE(run.Until([&] { return !run.game().loading(); }), 0);
  run.game().OpenSettingPanel();
  run.Step();
  ASSERT_TRUE(run.Active("SettingPanel"));
  auto* backdrop = run.world().Find("SettingPanel")->transform().Find("Dim")->gameObject().GetComponent<Button>();
  ASSERT_NE(backdrop, nullptr);
  backdrop->Press();
  run.Step();
  EXPECT_FALSE(run.Active("SettingPanel"));
}

}  // namespace
}  // namespace rw
