/*
 * Mounts a tiny tmpfs on a temp folder, fills it up and checks that a PreferenceStore opened there
 * still reads saved values, keeps new ones for the run and logs a single line. The test is skipped
 * where mounting is not allowed.
 */
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <fstream>

#include "engine/prefs/preference_store.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace rw {
namespace {

// A small file system of its own, filled up: needs the right to mount (root in the build container).
class FullDisk : public testing::Test {
 protected:
  void SetUp() override {
    if (mount("tmpfs", dir_.path().c_str(), "tmpfs", 0, "size=256k") != 0) GTEST_SKIP() << "cannot mount a tmpfs here";
    mounted_ = true;
  }
  void TearDown() override {
    // TearDown also runs after SetUp has skipped, hence the flag. The unmount has to come before
    // dir_ is destroyed and removes the folder.
    if (mounted_) umount(dir_.path().c_str());
  }
  void Fill() {
    std::ofstream fill(dir_ / "fill", std::ios::binary);
    const std::string block(4096, 'x');
    // The stream turns false at the first write that fails, which ends the loop.
    while (fill.write(block.data(), block.size())) {
    }
  }
  test::TempDir dir_;
  bool mounted_ = false;
};

TEST_F(FullDisk, TheStoreIsReadAndThisRunPlaysOnUnsaved) {
  const auto folder = dir_ / "save";
  {
    // This store is closed while there is still room, so its value is on the disk before the disk
    // fills.
    PreferenceStore store(folder);
    store.SetInt("LastLevel", 4);
  }
  Fill();
  test::LogCapture log;
  PreferenceStore store(folder);
  EXPECT_TRUE(store.unsaved());
  EXPECT_EQ(store.GetInt("LastLevel"), 4) << "what was saved reads back";
  store.SetInt("LastLevel", 5);
  EXPECT_EQ(store.GetInt("LastLevel"), 5) << "this run still sees its own progress";
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("the disk is full, so progress cannot be saved"), std::string::npos) << log.lines[0];
  EXPECT_NE(log.lines[0].find("prefs.sqlite"), std::string::npos) << log.lines[0];
}

}  // namespace
}  // namespace rw
