/*
 * Draws small scenes into an offscreen device and reads single pixels back to check sorting,
 * facing, cameras, materials, clips, lines, particles and rasters. Most tests build a
 * RenderFixture, add renderers to its world, call Draw and probe the picture with At. The camera
 * and particle tests need no device: they ask the components directly. The last test runs a whole
 * scene and compares its picture with a stored one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/render/facing.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_manager.h"
#include "support/render_fixture.h"

namespace rw::test {
namespace {

constexpr Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

// Compares colour only, each channel on its own; alpha is left out. The tolerance leaves room for
// blending and rounding.
bool Near(Rgba a, Rgba b, int tolerance = 8) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The world owns the object, so the returned reference lasts only as long as the object does.
// Creation order matters to callers: between equal layers and orders the sprite added later ends
// up in front.
SpriteRenderer& AddSprite(World& world, std::shared_ptr<Sprite> sprite, const char* layer, int order) {
  auto& r = world.CreateObject("S").AddComponent<SpriteRenderer>();
  r.sprite = std::move(sprite);
  r.sortingLayerName = layer;
  r.sortingOrder = order;
  return r;
}

TEST(RenderSorting, LayersThenOrdersThenCreationDecideWhatIsInFront) {
  struct Case {
    const char* firstLayer;
    int firstOrder;
    const char* secondLayer;
    int secondOrder;
    bool firstInFront;
  } cases[] = {
      {"Default", 5, "Default", 1, true},      // higher order in one layer
      {"Default", 1, "Default", 5, false},
      {"Front", -10, "Default", 10, true},     // a later sorting layer beats any order
      {"BackGround", 10, "Floor", 0, false},
      {"Default", 0, "Default", 0, false},     // a tie goes to the later one
  };
  for (const Case& c : cases) {
    // A fresh world for each case, so no sprite of an earlier case can cover this one's.
    RenderFixture f;
    AddSprite(f.world, TwoToneSprite(kRed, kRed), c.firstLayer, c.firstOrder);
    AddSprite(f.world, TwoToneSprite(kBlue, kBlue), c.secondLayer, c.secondOrder);
    f.Draw();
    EXPECT_TRUE(Near(f.At(100, 100), c.firstInFront ? kRed : kBlue))
        << c.firstLayer << " " << c.firstOrder << " vs " << c.secondLayer << " " << c.secondOrder;
  }
}

// A projected sprite would shrink with the cosine of its turn: at 120 degrees to half its width,
// at 89 to almost nothing. Here only the side facing the camera may change, so the probes at x =
// 53 and x = 147, near both edges, must stay lit in every case.
TEST(RenderFacing, TurnsAboutYAreFacingsNotProjections) {
  struct Case {
    glm::vec3 euler;
    Rgba leftSide;  // what shows just left of the centre
  } cases[] = {
      {{0, 0, 0}, kRed},
      {{0, 180, 0}, kBlue},    // mirrored
      {{0, -180, 0}, kBlue},
      {{0, 120, 0}, kBlue},    // turned past edge-on: mirrored, still full width
      {{0, 89, 0}, kRed},      // near edge-on: full width, not mirrored
      {{180, 0, 0}, kRed},     // upside down keeps left and right
  };
  for (const Case& c : cases) {
    RenderFixture f;
    auto& r = AddSprite(f.world, TwoToneSprite(kRed, kBlue), "Default", 0);
    r.transform().SetLocalEulerAngles(c.euler);
    f.Draw();
    // Thirty pixels left of the centre at x = 100: red as authored, blue once the sprite is
    // mirrored.
    EXPECT_TRUE(Near(f.At(70, 100), c.leftSide)) << c.euler.y;
    // The full width is drawn whatever the turn.
    EXPECT_GT(f.At(53, 100).r + f.At(53, 100).b, 200) << c.euler.y;
    EXPECT_GT(f.At(147, 100).r + f.At(147, 100).b, 200) << c.euler.y;
  }
}

// Both sprites lie at the centre with the same layer and order, and blue is created later, so it
// would cover red if both were drawn. Red at 0 and 180 degrees therefore shows that the away pose
// is hidden there, and blue at 90 that it is shown.
TEST(RenderFacing, AnEdgeOnRigShowsItsAwayPose) {
  for (float yaw : {0.0f, 90.0f, 180.0f}) {
    RenderFixture f;
    GameObject& rig = f.world.CreateObject("Rig");
    auto& front = AddSprite(f.world, TwoToneSprite(kRed, kRed), "Default", 0);
    front.transform().SetParent(&rig.transform(), false);
    GameObject& away = f.world.CreateObject("Away", &rig.transform());
    AddSprite(f.world, TwoToneSprite(kBlue, kBlue), "Default", 0).transform().SetParent(&away.transform(), false);
    rig.transform().SetLocalEulerAngles({0, yaw, 0});
    f.Draw();
    EXPECT_TRUE(Near(f.At(100, 100), yaw == 90.0f ? kBlue : kRed)) << yaw;
  }
}

// Checks both fits on two portrait screens and one landscape screen. A point goes to the screen
// and back through the same camera, so an error in scale, offset or axis direction that is not
// undone on the way back shows up.
TEST(RenderCamera, ScreenAndWorldRoundTripAtThreeScreenSizes) {
  World world;
  auto& camera = world.CreateObject("Cam").AddComponent<Camera>();
  camera.transform().SetPosition(glm::vec3(1.5f, -2, -10));
  camera.orthographicSize = 6.67f;
  for (CameraFit fit : {CameraFit::Height, CameraFit::Width}) {
    camera.fit = fit;
    for (glm::ivec2 size : {glm::ivec2(750, 1334), glm::ivec2(1080, 2340), glm::ivec2(1334, 750)}) {
      // No device is attached here, so the test gives the camera its screen size; the conversions
      // and pixelsPerUnit depend on it.
      camera.SetPixelSize(size);
      for (glm::vec2 p : {glm::vec2(0, 0), glm::vec2(3.2f, 5.1f), glm::vec2(-7, 0.25f)}) {
        const glm::vec3 screen = camera.WorldToScreenPoint(glm::vec3(p, 0));
        const glm::vec3 back = camera.ScreenToWorldPoint(screen);
        EXPECT_NEAR(back.x, p.x, 1e-4f);
        EXPECT_NEAR(back.y, p.y, 1e-4f);
      }
      // The z of a screen point is its distance from the camera: from z = -10, a distance of 10
      // lands on the plane z = 0.
      const glm::vec3 centre = camera.ScreenToWorldPoint({size.x / 2.0f, size.y / 2.0f, 10});
      EXPECT_NEAR(centre.x, 1.5f, 1e-4f);
      EXPECT_NEAR(centre.y, -2, 1e-4f);
      EXPECT_NEAR(centre.z, 0, 1e-4f);
      // Screen y runs down.
      EXPECT_GT(camera.ScreenToWorldPoint({0, 0, 0}).y, camera.ScreenToWorldPoint({0, 10, 0}).y);
      const float visibleWidth = size.x / camera.pixelsPerUnit();
      const float visibleHeight = size.y / camera.pixelsPerUnit();
      // The orthographic size is half the height, 13.34 units in all. Fitting the width instead
      // keeps the width that the 750 x 1334 shape would show, 13.34 * 750 / 1334 = 7.5 units, on
      // every screen; 1080 pixels across then give 144 pixels a unit.
      if (fit == CameraFit::Width) {
        EXPECT_NEAR(visibleWidth, 2 * 6.67f * 750 / 1334, 1e-3f);
      } else {
        EXPECT_NEAR(visibleHeight, 2 * 6.67f, 1e-3f);
      }
    }
  }
}

// The mask darkens what lies outside its circle. A white background makes the uncovered part easy
// to tell from the dark part.
TEST(RenderMaterial, CircleMaskCoversAllAtRadiusZeroAndNothingWhenLarge) {
  for (float radius : {0.0f, 0.5f, 50.0f}) {
    RenderFixture f;
    f.camera->backgroundColor = {1, 1, 1, 1};
    auto& mask = f.world.CreateObject("Mask").AddComponent<MeshRenderer>();
    mask.size = {2, 2};
    mask.SetSharedMaterial(std::make_shared<Material>(Material::Shader::CircleMask));
    mask.material().SetFloat("_Radius", radius);
    f.Draw();
    int dark = 0, total = 0;
    // Every seventh pixel each way is enough: 29 x 29 = 841 samples, with a red value below 20
    // counted as dark.
    for (int y = 0; y < 200; y += 7)
      for (int x = 0; x < 200; x += 7, ++total) dark += f.At(x, y).r < 20;
    if (radius == 0) {
      EXPECT_EQ(dark, total);
    } else if (radius == 50) {
      EXPECT_EQ(dark, 0);
    } else {
      EXPECT_TRUE(Near(f.At(100, 100), {255, 255, 255, 255}));  // clear inside
      EXPECT_TRUE(Near(f.At(5, 5), {0, 0, 0, 255}));            // dark outside
    }
  }
}

// The bar is 2 units long and fills the 200 pixels of the view, so a pixel's x divided by 200 is
// its place along the bar.
TEST(RenderMaterial, CutOffShowsAFractionAndDistortScrolls) {
  RenderFixture f;
  auto& bar = f.world.CreateObject("Bar").AddComponent<MeshRenderer>();
  bar.size = {2, 1};
  auto material = std::make_shared<Material>();
  material->mainTexture = TwoToneSprite(kRed, kBlue);
  bar.SetSharedMaterial(material);
  // Set after the material was handed over: the renderer shares it, so changes made through this
  // pointer show in the next draw. A quarter of 200 pixels is 50, which puts x = 20 inside and x =
  // 80 beyond.
  material->SetFloat("_CutOff", 0.25f);
  f.Draw();
  EXPECT_TRUE(Near(f.At(20, 100), kRed));
  EXPECT_TRUE(Near(f.At(80, 100), {0, 0, 0, 255}));  // beyond a quarter of the length: nothing
  material->SetFloat("_CutOff", 1);
  // The offset is in texture widths and wraps: x = 20 samples 0.1 + 0.5 = 0.6, in the blue half,
  // and x = 180 samples 0.9 + 0.5 = 1.4, which wraps to 0.4, in the red half.
  material->SetTextureOffset("_Distort", {0.5f, 0});  // the right half now comes first
  f.Draw();
  EXPECT_TRUE(Near(f.At(20, 100), kBlue));
  EXPECT_TRUE(Near(f.At(180, 100), kRed));
}

// The clips run from 10 to 60 and from 40 to 90, so only the square from 40 to 60 may turn white.
// Each PushClip needs its PopClip, or the last fill would be cut away too.
TEST(RenderDevice, NestedClipsIntersect) {
  auto device = MakeOffscreenDevice({100, 100});
  device->BeginFrame(Color::Black());
  device->PushClip({10, 10, 50, 50});
  device->PushClip({40, 40, 50, 50});
  device->FillRect({0, 0, 100, 100}, Color::White());
  device->PopClip();
  device->PopClip();
  device->FillRect({90, 90, 10, 10}, {1, 0, 0, 1});
  device->EndFrame();
  std::vector<uint8_t> px(100 * 100 * 4);
  ASSERT_TRUE(device->ReadPixels(px));
  auto red = [&](int x, int y) { return px[(y * 100 + x) * 4]; };
  EXPECT_EQ(red(45, 45), 255);  // inside both
  EXPECT_EQ(red(20, 20), 0);    // inside the outer clip only
  EXPECT_EQ(red(70, 70), 0);    // inside the inner clip only
  EXPECT_EQ(red(95, 95), 255);  // popped: no clip
}

// At 100 pixels a unit with y up, the points fall on (20, 100), (100, 100) and (100, 20), and the
// half width is 10 pixels. The pixel (106, 106) belongs to neither segment; it is about 8.5 from
// the corner, so only the rounded join covers it.
TEST(RenderLine, DrawsItsWidthAlongThePoints) {
  RenderFixture f;
  auto& line = f.world.CreateObject("Line").AddComponent<LineRenderer>();
  line.SetPositions({{-0.8f, 0, 0}, {0, 0, 0}, {0, 0.8f, 0}});
  line.startWidth = line.endWidth = 0.2f;
  line.numCornerVertices = 4;
  f.Draw();
  EXPECT_GT(f.At(40, 100).r, 200);   // on the first segment
  EXPECT_GT(f.At(40, 91).r, 200);    // within half the width
  EXPECT_LT(f.At(40, 85).r, 50);     // beyond it
  EXPECT_GT(f.At(100, 40).r, 200);   // on the second segment
  EXPECT_GT(f.At(106, 106).r, 200);  // the rounded outer corner
}

TEST(RenderParticles, BurstsLiveOutTheirLivesThenTheFamilyIsFinished) {
  Random::Seed(7);
  World world({RW_DATA_DIR});
  GameObject& root = world.CreateObject("Fx");
  auto& ps = root.AddComponent<ParticleSystem>();
  ps.looping = false;
  ps.duration = 0.1f;
  // With no steady rate the bursts are the only source, so the particle counts are exact.
  ps.rateOverTime = 0;
  ps.bursts = {{0, 12}};
  ps.startLifetime = {0.5f, 0.5f};
  auto& child = world.CreateObject("Child", &root.transform()).AddComponent<ParticleSystem>();
  child.looping = false;
  child.duration = 0.1f;
  child.rateOverTime = 0;
  child.bursts = {{0, 3}};
  child.startLifetime = {1, 1};
  world.Frame(1.0 / 60);
  EXPECT_EQ(ps.particleCount(), 12);
  EXPECT_TRUE(ps.IsAlive());
  // With the frame above this makes 41 frames: past the root's lifetime of 0.5 s but short of the
  // child's 1 s.
  for (int i = 0; i < 40; ++i) world.Frame(1.0 / 60);  // 0.68 s
  EXPECT_EQ(ps.particleCount(), 0);
  // Passing false asks about this system alone; the default takes in its children as well.
  EXPECT_FALSE(ps.IsAlive(false));
  EXPECT_TRUE(ps.IsAlive());  // the child still has live particles
  // 71 frames in all, about 1.18 s, so the child's particles have died too.
  for (int i = 0; i < 30; ++i) world.Frame(1.0 / 60);
  EXPECT_FALSE(ps.IsAlive());
  // Emission is switched off for the root only, while Play restarts the whole family: the root
  // stays empty and the child bursts again.
  ps.SetEmissionEnabled(false);
  ps.Play();
  world.Frame(1.0 / 60);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_EQ(child.particleCount(), 3);
}

// A picture drawn at one size for a while gets a raster of that very size, made from the one
// it was drawn with until then, so the frames look the same before and after.
TEST(RenderRasters, ASizeThatHoldsGetsARasterOfItsOwnThatLooksTheSame) {
  RenderFixture f({300, 300});
  auto crate = Assets::Of(f.world).Load<Sprite>("art/demo/crate");  // 120 x 120 pixels, 1.2 units
  SpriteRenderer& r = AddSprite(f.world, crate, "Default", 0);
  r.transform().SetLocalScale({1.25f, 0.75f, 1});  // 150 x 90 on screen: no raster's size
  auto& rs = f.world.system<RenderSystem>();
  // Asks for the texture the render system would use at this size, so its dimensions tell whether
  // the exact raster exists yet.
  auto rasterSize = [&] { return f.device->TextureSize(rs.SpriteTexture(*crate, {150, 90}, nullptr)); };
  const std::vector<uint8_t> before = f.Draw();
  EXPECT_NE(rasterSize(), glm::ivec2(150, 90));
  // The size has to hold over many frames before a raster is made for it; a single draw is not
  // enough, as the check above shows.
  for (int i = 0; i < 30; ++i) f.Draw();
  EXPECT_EQ(rasterSize(), glm::ivec2(150, 90));
  int most = 0;
  for (size_t i = 0; i < before.size(); ++i) most = std::max(most, std::abs(before[i] - f.pixels[i]));
  EXPECT_LE(most, 8);
}

// The demo scene at 1 s of game time against the stored picture.
TEST(RenderDemo, MatchesTheGoldenScreenshot) {
  const std::filesystem::path golden = std::filesystem::path(RW_TEST_DATA_DIR) / "render" / "render_demo.png";
  // Seeded before the scene loads, so random values drawn while loading or running are the same on
  // every run.
  Random::Seed(1);
  World world({RW_DATA_DIR});
  SceneManager::Of(world).LoadScene("RenderDemo");
  auto device = MakeOffscreenDevice({750, 1334});
  for (int i = 0; i < 60; ++i) {
    // The first 59 frames run without a device and only advance the game; the sixtieth, which
    // completes the second, is the one drawn.
    if (i == 59) world.system<RenderSystem>().Attach(device.get());
    world.Frame(1.0 / 60);
  }
  // The device is declared after the world and so is destroyed first; detaching keeps the render
  // system from holding a dangling pointer.
  world.system<RenderSystem>().Attach(nullptr);
  // With the variable set, the picture just drawn replaces the stored one before the comparison
  // reads it.
  if (std::getenv("RW_UPDATE_GOLDEN")) {
    ASSERT_TRUE(device->SavePng(golden));
  }
  std::vector<uint8_t> got(750 * 1334 * 4);
  ASSERT_TRUE(device->ReadPixels(got));
  ASSERT_TRUE(std::filesystem::exists(golden)) << golden << " is missing; run with RW_UPDATE_GOLDEN=1 to make it";
  glm::ivec2 size;
  const std::vector<uint8_t> want = SpriteImage::Load(golden)->Rasterize(1, &size);
  // Must stop the test on a mismatch, since the loop below indexes both buffers by the stored
  // picture's length.
  ASSERT_EQ(size, glm::ivec2(750, 1334));
  long long total = 0;
  int far = 0;
  for (size_t i = 0; i < want.size(); ++i) {
    const int d = std::abs(want[i] - got[i]);
    total += d;
    far += d > 32;
  }
  // Two limits for two kinds of change: the mean catches a slight shift over the whole picture,
  // and the count of far-off channels, at most 8003 of 4,002,000, catches a small part that is
  // plainly wrong.
  EXPECT_LT(static_cast<double>(total) / (750.0 * 1334 * 4), 1.0);  // mean difference per channel
  EXPECT_LT(far, 750 * 1334 * 4 / 500);                              // under 0.2% of channels far off
}

}  // namespace
}  // namespace rw::test
