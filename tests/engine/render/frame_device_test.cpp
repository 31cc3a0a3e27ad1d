// What reaches the screen in a frame: plain fills that blend, a frame under an opaque cover or a
// translucent veil (a fade), and a scene whose pictures were made while the screen was covered.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/dirty_rect_device.h"
#include "engine/render/offscreen_device.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_manager.h"
#include "support/offscreen_pass_through.h"

namespace rw::test {
namespace {

// The offscreen target, counting the draws that reach the screen and the textures made.
class CountingDevice final : public OffscreenPassThrough {
 public:
  using OffscreenPassThrough::OffscreenPassThrough;
  int draws = 0, textures = 0;

  TextureId CreateTexture(int w, int h, const uint8_t* rgba) override {
    ++textures;
    return OffscreenPassThrough::CreateTexture(w, h, rgba);
  }
  void DrawTriangles(TextureId t, std::span<const Vertex> v, std::span<const int> i, BlendMode b) override {
    draws += !inTarget_;
    OffscreenPassThrough::DrawTriangles(t, v, i, b);
  }
  void BeginTarget(TextureId t, std::optional<Color> clear) override {
    inTarget_ = true;
    OffscreenPassThrough::BeginTarget(t, clear);
  }
  void EndTarget() override {
    inTarget_ = false;
    OffscreenPassThrough::EndTarget();
  }

 private:
  bool inTarget_ = false;
};

int MostDifferent(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  int most = 0;
  for (size_t i = 0; i < a.size(); ++i) most = std::max(most, std::abs(a[i] - b[i]));
  return most;
}

TEST(RenderFill, APlainFillThatBlendsGivesWhatTheBlendSays) {
  struct Case {
    Color under, fill;
  };
  const Case cases[] = {
      {{1, 1, 1, 1}, {0.04f, 0.05f, 0.1f, 0.37f}},  // a fade over white
      {{0.2f, 0.6f, 0.9f, 1}, {0, 0, 0, 0.35f}},     // a dimmed bar
      {{0, 0, 0, 1}, {1, 0.5f, 0.25f, 0.96f}},       // nearly opaque
      {{0.5f, 0.5f, 0.5f, 1}, {1, 1, 1, 0.02f}},     // barely there
  };
  // Larger than the tiles the fill is drawn in, and not a whole number of them.
  auto device = MakeOffscreenDevice({300, 290});
  for (const Case& c : cases) {
    device->BeginFrame(c.under);
    device->FillRect({7, 5, 280, 270}, c.fill);
    device->EndFrame();
    std::vector<uint8_t> px(300 * 290 * 4);
    ASSERT_TRUE(device->ReadPixels(px));
    auto channel = [&](int x, int y, int k) { return static_cast<int>(px[(y * 300 + x) * 4 + k]); };
    const float under[] = {c.under.r, c.under.g, c.under.b}, fill[] = {c.fill.r, c.fill.g, c.fill.b};
    for (int k = 0; k < 3; ++k) {
      const int want = static_cast<int>(std::lround((under[k] * (1 - c.fill.a) + fill[k] * c.fill.a) * 255));
      for (auto [x, y] : {std::pair{7, 5}, {286, 274}, {150, 140}, {263, 261}})
        EXPECT_NEAR(channel(x, y, k), want, 2) << "channel " << k << " at " << x << "," << y << ", alpha " << c.fill.a;
      EXPECT_EQ(channel(6, 5, k), std::lround(under[k] * 255));  // outside the rectangle
      EXPECT_EQ(channel(287, 275, k), std::lround(under[k] * 255));
    }
  }
}

TEST(RenderCover, NothingUnderAnOpaqueBoxOverTheScreenIsDrawn) {
  CountingDevice screen({100, 80});
  DirtyRectDevice frame(screen);
  frame.BeginFrame(Color::White());
  frame.FillRect({10, 10, 30, 30}, {1, 0, 0, 1});
  frame.FillRect({20, 20, 60, 40}, {0, 0, 1, 0.5f});
  frame.FillRect({0, 0, 100, 80}, Color::Black());
  frame.FillRect({40, 30, 10, 10}, {0, 1, 0, 1});
  frame.EndFrame();
  EXPECT_EQ(screen.draws, 2);  // on screen: the cover and what is over it
  EXPECT_TRUE(frame.coveredLastFrame());
  const std::vector<uint8_t> px = screen.Pixels();
  auto at = [&](int x, int y) { return std::array{px[(y * 100 + x) * 4], px[(y * 100 + x) * 4 + 1], px[(y * 100 + x) * 4 + 2]}; };
  EXPECT_EQ(at(15, 15), (std::array<uint8_t, 3>{0, 0, 0}));
  EXPECT_EQ(at(45, 35), (std::array<uint8_t, 3>{0, 255, 0}));
  // A translucent box over the screen hides nothing.
  frame.BeginFrame(Color::White());
  frame.FillRect({10, 10, 30, 30}, {1, 0, 0, 1});
  frame.FillRect({0, 0, 100, 80}, {0, 0, 0, 0.5f});
  frame.EndFrame();
  EXPECT_FALSE(frame.coveredLastFrame());
  EXPECT_NEAR(screen.Pixels()[(15 * 100 + 15) * 4], 128, 2);
}

// Frames under a veil that changes every frame, with things moving under it and over it, look
// as they do drawn straight onto a screen that keeps nothing.
TEST(RenderVeil, FramesUnderAFadeLookAsTheSameFramesDrawnStraight) {
  CountingDevice kept({120, 90});
  DirtyRectDevice frame(kept);
  auto straight = MakeOffscreenDevice({120, 90});
  // A picture with soft edges, drawn turned (through the triangle fill) under the veil.
  std::vector<uint8_t> disc(16 * 16 * 4);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      uint8_t* p = &disc[(y * 16 + x) * 4];
      p[0] = 250, p[1] = 200, p[2] = 40, p[3] = static_cast<uint8_t>(std::clamp(255 - 30 * (std::abs(x - 8) + std::abs(y - 8)), 0, 255));
    }
  const TextureId onKept = kept.CreateTexture(16, 16, disc.data()), onStraight = straight->CreateTexture(16, 16, disc.data());
  for (int i = 0; i < 40; ++i) {
    // Veiled from the 5th frame to the 30th but for a stretch covered whole, during which what is
    // under changes much (as a new scene comes), a frame without one before and after.
    const bool covered = i >= 12 && i < 18, veiled = i >= 5 && i < 30 && !covered;
    auto draw = [&](RenderDevice& d, TextureId t) {
      d.BeginFrame({0.9f, 0.8f, 0.7f, 1});
      d.FillRect({10, 10, 40, 30}, {0.2f, 0.4f, 0.6f, 1});  // still
      const Vertex turned[] = {{{60, 10}, Color::White(), {0, 0}}, {{90, 20}, Color::White(), {1, 0}},
                               {{80, 50}, Color::White(), {1, 1}}, {{50, 40}, Color::White(), {0, 1}}};
      const int quad[] = {0, 1, 2, 0, 2, 3};
      d.DrawTriangles(t, turned, quad, BlendMode::Alpha);
      d.FillRect({static_cast<float>(i * 2), 40, 20, 20}, {1, 0, 0, 0.8f});  // moving under the veil
      if (i >= 17) d.FillRect({0, 50, 120, 40}, {0.3f, 0.7f, 0.2f, 0.9f});     // new, under the cover
      if (veiled) d.FillRect({0, 0, 120, 90}, {0.04f, 0.05f, 0.1f, 0.1f + 0.03f * static_cast<float>(i - 5)});
      if (covered) d.FillRect({0, 0, 120, 90}, {0.04f, 0.05f, 0.1f, 1});
      d.FillRect({100, static_cast<float>(i), 10, 10}, {0, 1, 0, 1});  // moving over it
      d.EndFrame();
    };
    draw(frame, onKept);
    draw(*straight, onStraight);
    std::vector<uint8_t> want(120 * 90 * 4);
    ASSERT_TRUE(straight->ReadPixels(want));
    ASSERT_LE(MostDifferent(kept.Pixels(), want), 2) << "frame " << i;
  }
}

// A scene asked for while the screen is covered has its pictures made by the time it comes, so
// its first frame makes none, and looks as it would have without.
TEST(RenderPrepare, ASceneComingUnderACoverDrawsItsFirstFrameWithoutRasterising) {
  std::vector<uint8_t> firstFrames[2];
  for (const bool prepared : {false, true}) {
    World world({RW_DATA_DIR});
    CountingDevice device({750, 1334});
    auto& rs = world.system<RenderSystem>();
    rs.Attach(&device);
    bool covered = true;
    rs.AddOverlay(0, [&](RenderSystem& r) {
      if (covered) r.device()->FillRect({0, 0, 750, 1334}, Color::Black());
    });
    if (prepared) rs.Prepare("RenderDemo");
    world.Frame(1.0 / 60);
    for (int i = 0; i < 1000 && rs.preparing(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      world.Frame(1.0 / 60);
    }
    EXPECT_FALSE(rs.preparing());
    const int before = device.textures;
    EXPECT_EQ(before > 0, prepared);  // made under the cover, or not at all
    SceneManager::Of(world).LoadScene("RenderDemo");
    covered = false;
    world.Frame(1.0 / 60);
    if (prepared)
      EXPECT_EQ(device.textures, before);
    else
      EXPECT_GT(device.textures, before + 3);
    firstFrames[prepared] = device.Pixels();
    rs.Attach(nullptr);
  }
  // Exact rasters are the bucket's stretched once, the pixels the stretched draws show, but for a
  // little at edges.
  int far = 0, near = 0;
  for (size_t i = 0; i < firstFrames[0].size(); ++i) {
    const int d = std::abs(firstFrames[0][i] - firstFrames[1][i]);
    far += d > 32;
    near += d > 2;
  }
  EXPECT_LT(far, 100);
  EXPECT_LT(near, static_cast<int>(firstFrames[0].size() / 1000));
}

TEST(RenderPrepare, WithoutADeviceNothingIsPrepared) {
  World world({RW_DATA_DIR});
  auto& rs = world.system<RenderSystem>();
  rs.Prepare("RenderDemo");
  world.Frame(1.0 / 60);
  EXPECT_FALSE(rs.preparing());
}

}  // namespace
}  // namespace rw::test
