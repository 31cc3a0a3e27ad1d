/*
 * Tests PlayerPrefs as a static front for the PreferenceStore last passed to Use. That pointer is
 * shared by the whole process, so each test sets it and leaves it null at the end. The tests cover
 * forwarding, calls made with no store installed and a write that the store refuses.
 */
#include "engine/prefs/player_prefs.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/prefs/preference_store.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace rw {
namespace {

TEST(PlayerPrefsTest, ForwardsToTheInstalledStore) {
  test::TempDir folder;
  {
    PreferenceStore store(folder.path());
    PlayerPrefs::Use(&store);
    PlayerPrefs::SetString("area", "2");
    PlayerPrefs::SetInt("LastLevel", 9);
    PlayerPrefs::SetFloat("volume", 0.5f);
    PlayerPrefs::SetInt("gone", 1);
    PlayerPrefs::DeleteKey("gone");
    PlayerPrefs::Save();
    EXPECT_EQ(PlayerPrefs::GetString("area"), "2");
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
  }
  EXPECT_EQ(PlayerPrefs::store(), nullptr);  // the destroyed store uninstalled itself
  // A second store on the same folder shows that the values reached the file and not just the
  // first store's memory.
  PreferenceStore store(folder.path());
  EXPECT_EQ(store.GetInt("LastLevel"), 9);
  PlayerPrefs::Use(&store);
  PlayerPrefs::DeleteAll();
  EXPECT_TRUE(store.Keys().empty());
  PlayerPrefs::Use(nullptr);
}

TEST(PlayerPrefsTest, WithoutAStoreReadsGiveDefaultsAndWritesWarnOnce) {
  PlayerPrefs::Use(nullptr);
  test::LogCapture log;
  PlayerPrefs::SetInt("LastLevel", 3);
  PlayerPrefs::SetString("area", "2");
  EXPECT_EQ(PlayerPrefs::GetInt("LastLevel", 1), 1);
  EXPECT_EQ(PlayerPrefs::GetString("area", "1"), "1");
  EXPECT_FALSE(PlayerPrefs::HasKey("LastLevel"));
  // Two writes give one line, and it names the key of the first.
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("LastLevel"), std::string::npos) << log.lines[0];
}

TEST(PlayerPrefsTest, AFailedWriteIsLoggedAndTheGameGoesOn) {
  test::TempDir folder;
  PreferenceStore store(folder.path());
  PlayerPrefs::Use(&store);
  test::LogCapture log;
  // The store throws on NaN. Here the error must end up as a log line naming the key, and the key
  // stays unset, so the read below gives its default.
  PlayerPrefs::SetFloat("volume", NAN);
  EXPECT_TRUE(log.Contains("\"volume\"")) << testing::PrintToString(log.lines);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume", 1), 1);
  PlayerPrefs::Use(nullptr);
}

}  // namespace
}  // namespace rw
