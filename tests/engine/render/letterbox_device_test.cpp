/*
 * Checks how a fixed-shape picture is fitted into a surface of another shape: the largest
 * rectangle of that shape, centred, with bars filling the rest. The first test checks the geometry
 * and the mapping from surface to picture points; the second draws through the box and reads the
 * surface's pixels back.
 */
#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <vector>

#include "engine/render/letterbox_device.h"
#include "engine/render/offscreen_device.h"

namespace rw {
namespace {

TEST(LetterboxDevice, ThePictureKeepsItsShapeBetweenBars) {
  struct Case {
    glm::ivec2 surface;
    RectF picture;
  };
  // For 1334 x 750 the height limits: 750 * 750 / 1334 = 421.7, cut to 421, and the bar is (1334 -
  // 421) / 2 = 456.5, cut to 456.
  const Case cases[] = {
      {{1334, 750}, {456, 0, 421, 750}},  // landscape: bars left and right
      {{750, 1600}, {0, 133, 750, 1334}},  // taller: bars above and below
      {{375, 667}, {0, 0, 375, 667}},  // the same shape: no bars
  };
  for (const Case& c : cases) {
    auto surface = MakeOffscreenDevice(c.surface);
    LetterboxDevice box(*surface, {750, 1334});
    EXPECT_EQ(box.picture(), c.picture) << c.surface.x;
    EXPECT_EQ(box.size(), glm::ivec2(c.picture.w, c.picture.h));
    EXPECT_EQ(box.ToPicture({c.picture.x + 10, c.picture.y + 20}), glm::vec2(10, 20));
  }
}

TEST(LetterboxDevice, DrawsInsideThePictureAndBlackBeside) {
  auto surface = MakeOffscreenDevice({400, 200});
  LetterboxDevice box(*surface, {100, 100});
  box.BeginFrame(Color::White());
  // The picture is 200 x 200 at x = 100, so unclipped this would cover both bar pixels read below,
  // 50 and 350.
  box.FillRect({-50, 0, 400, 400}, {1, 0, 0, 1});  // overflows the picture on every side
  box.EndFrame();
  std::vector<uint8_t> px(400 * 200 * 4);
  ASSERT_TRUE(surface->ReadPixels(px));
  auto at = [&](int x, int y) { return glm::ivec3(px[(y * 400 + x) * 4], px[(y * 400 + x) * 4 + 1], px[(y * 400 + x) * 4 + 2]); };
  EXPECT_EQ(at(50, 100), glm::ivec3(0, 0, 0)) << "left bar";
  EXPECT_EQ(at(350, 100), glm::ivec3(0, 0, 0)) << "right bar, nothing spilled";
  EXPECT_EQ(at(200, 100), glm::ivec3(255, 0, 0));
}

}  // namespace
}  // namespace rw
