/*
 * Tests the stored record of a window's rectangle and fullscreen state. Load gives back what Save
 * wrote if the record parses and its size suits the displays passed in; otherwise its result is
 * empty, and a rectangle off the displays is moved back onto them. The last test runs two real
 * windows in turn over one state file, to see that the second takes up what the first left.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/window.h"
#include "engine/platform/window_state.h"
#include "support/temp_dir.h"

namespace rw {
namespace {

const ScreenRect kDesktop[] = {{0, 0, 1920, 1080}};

TEST(WindowState, WhatOneRunStoresTheNextRestores) {
  test::TempDir dir;
  const WindowState stored{{100, 50, 600, 900}, true};
  ASSERT_TRUE(stored.Save(dir / "window.json"));
  // Save must leave no temporary file beside the record.
  EXPECT_FALSE(std::filesystem::exists(dir / "window.json.tmp"));
  EXPECT_EQ(WindowState::Load(dir / "window.json", kDesktop), stored);
}

TEST(WindowState, ABadOrOversizedRecordGivesTheDefault) {
  test::TempDir dir;
  const std::pair<const char*, const char*> cases[] = {
      {"larger than the desktop", R"({"x": 0, "y": 0, "width": 2500, "height": 900, "fullscreen": false})"},
      {"not JSON", "\x01\xff garbage"},
      {"a text for a number", R"({"x": 0, "y": 0, "width": "600", "height": 900, "fullscreen": false})"},
      {"a field missing", R"({"x": 0, "y": 0, "width": 600, "fullscreen": false})"},
      {"below the smallest size", R"({"x": 0, "y": 0, "width": 10, "height": 10, "fullscreen": false})"},
      {"a huge number", R"({"x": 0, "y": 0, "width": 1e30, "height": 900, "fullscreen": false})"},
      {"an array", "[1, 2, 3]"},
  };
  for (auto [what, content] : cases) {
    std::ofstream(dir / "window.json") << content;
    EXPECT_FALSE(WindowState::Load(dir / "window.json", kDesktop)) << what;
  }
  EXPECT_FALSE(WindowState::Load(dir / "missing.json", kDesktop));
}

TEST(WindowState, AWindowOffTheDesktopComesBackOnIt) {
  test::TempDir dir;
  // The displays stand side by side, the second one shorter. The first case is clamped to 1920 -
  // 600 = 1320 and 1080 - 900 = 180. The second spans x 1800 to 2400, with 120 on the first
  // display and 480 on the second, so its left edge moves to 1920.
  const ScreenRect two[] = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  const std::pair<ScreenRect, ScreenRect> cases[] = {
      {{5000, 3000, 600, 900}, {1320, 180, 600, 900}},   // on no display: the first one's far corner
      {{1800, 100, 600, 900}, {1920, 100, 600, 900}},    // mostly on the second display
      {{-300, -50, 600, 900}, {0, 0, 600, 900}},
      {{2000, 60, 600, 900}, {2000, 60, 600, 900}},      // wholly on the second: left alone
  };
  for (auto [stored, expected] : cases) {
    WindowState{stored, false}.Save(dir / "window.json");
    const auto loaded = WindowState::Load(dir / "window.json", two);
    ASSERT_TRUE(loaded) << stored.x;
    EXPECT_EQ(loaded->rect, expected) << stored.x;
  }
}

TEST(Window, ReopensAtTheSizeAndFullscreenStateOfTheLastRun) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the EGL driver SDL's video init loads keeps allocations LeakSanitizer reports";
#endif
  test::TempDir dir;
  WindowOptions options;
  options.stateFile = dir / "window.json";
  WindowState{{40, 30, 500, 700}, false}.Save(options.stateFile);
  // A pointer lets the window be built inside the try block and destroyed before its record is
  // read.
  std::unique_ptr<Window> first;
  try {
    first = std::make_unique<Window>(options);
  } catch (const std::exception& e) {
    GTEST_SKIP() << "no video driver: " << e.what();
  }
  EXPECT_EQ(first->state().rect.w, 500);
  EXPECT_EQ(first->state().rect.h, 700);
  first->ToggleFullscreen();
  // The state is read back rather than taken to be true, so the later checks hold whichever state
  // the toggle led to.
  const bool fullscreen = first->fullscreen();
  first.reset();
  // The display is made large so that the record is accepted. Only its size and fullscreen flag
  // are compared, not its position.
  const auto kept = WindowState::Load(options.stateFile, std::vector<ScreenRect>{{0, 0, 4000, 4000}});
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->rect.w, 500) << "the windowed size is kept while fullscreen";
  EXPECT_EQ(kept->fullscreen, fullscreen);
  Window second(options);
  EXPECT_EQ(second.fullscreen(), fullscreen);
}

}  // namespace
}  // namespace rw
