/*
 * Checks that the sound toggle, the stored sound_key and the listener volume stay in step, from
 * the panel's activation through both switch positions.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/core/world.h"
#include "engine/ui/toggle.h"
#include "game/ui/level/setting_panel.h"
#include "support/temp_prefs.h"

namespace rw {
namespace {

TEST(SettingPanel, TheSwitchFollowsTheStoredSoundAndStoresItsChoice) {
  test::TempPrefs prefs;
  PlayerPrefs::SetString("sound_key", "0");
  World world;
  GameObject& panel = world.CreateObject("Settings");
  panel.SetActive(false);
  auto& toggle = world.CreateObject("Sound", &panel.transform()).AddComponent<Toggle>();
  // Assigned before activation, which is when the stored "0" has to reach the toggle.
  panel.AddComponent<SettingPanel>().soundToggle = &toggle;
  panel.SetActive(true);
  EXPECT_FALSE(toggle.isOn());
  toggle.SetIsOn(true);
  EXPECT_EQ(PlayerPrefs::GetString("sound_key"), "1");
  EXPECT_EQ(AudioListener::volume(), 1.f);
  toggle.SetIsOn(false);
  EXPECT_EQ(PlayerPrefs::GetString("sound_key"), "0");
  EXPECT_EQ(AudioListener::volume(), 0.f);
  // The volume is static and outlives the world, so it is put back for later tests.
  AudioListener::SetVolume(1);
}

}  // namespace
}  // namespace rw
