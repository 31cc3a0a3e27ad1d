/*
 * Opens a real window with software drawing, draws one frame and pumps events once, checking that
 * the window keeps the portrait shape and nothing asks to quit.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "engine/render/render_device.h"

namespace rw::test {
namespace {

// Headless runs use SDL's offscreen video driver, which still makes real windows.
TEST(RenderWindow, OpensAtThePortraitShapeAndDraws) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the EGL driver SDL's video init loads keeps allocations LeakSanitizer reports";
#endif
  Window window({.title = "test", .vsync = false, .forceSoftware = true});
  const glm::ivec2 size = window.device().size();
  ASSERT_GT(size.x, 0);
  // Only the ratio is checked, about 0.562, so the window may open at any size of that shape.
  EXPECT_NEAR(static_cast<float>(size.x) / size.y, 750.0f / 1334.0f, 0.01f);
  window.device().BeginFrame(Color::White());
  window.device().FillRect({0, 0, 10, 10}, {1, 0, 0, 1});
  window.device().EndFrame();
  Input input;
  EXPECT_TRUE(window.PumpEvents(input));
  EXPECT_FALSE(window.quitRequested());
}

}  // namespace
}  // namespace rw::test
