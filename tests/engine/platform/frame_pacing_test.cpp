/*
 * Checks that FramePacer spaces its Wait calls by the frame period, also after a stall, and that
 * IsSoftwareGl tells software renderers by their name.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/platform/frame_pacer.h"
#include "engine/platform/renderer_choice.h"

namespace rw::test {
namespace {

using Clock = std::chrono::steady_clock;

TEST(FramePacer, HoldsFramesToTheRateAndDoesNotRaceAfterAStall) {
  FramePacer pacer(100);  // 10 ms a frame
  // This wait comes before the clock is read, so the five timed ones start from a running pacer.
  // Five periods are 50 ms, and 45 leaves some slack.
  pacer.Wait();
  const auto start = Clock::now();
  for (int i = 0; i < 5; ++i) pacer.Wait();
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(45)) << "five frames took less than five periods";

  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // a stall of five frames
  const auto after = Clock::now();
  pacer.Wait();
  pacer.Wait();
  // The first wait may return at once, but the second must last about a period. Catching up on
  // missed frames would let both return immediately.
  EXPECT_GE(Clock::now() - after, std::chrono::milliseconds(8)) << "the frames lost in the stall were raced through";
}

TEST(RendererChoice, TellsSoftwareGlFromHardware) {
  struct Case {
    const char* renderer;
    bool software;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSoftwareGl(c.renderer), c.software) << c.renderer;
}

}  // namespace
}  // namespace rw::test
