/*
 * Checks that CameraSize fits its view to the screen's shape and that PDT_EffectButton replays a
 * particle burst only after the last one has died. Both run in bare worlds stepped frame by frame.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "game/effects/camera_size.h"
#include "game/effects/pdt_effect_button.h"

namespace rw {
namespace {

TEST(CameraSize, KeepsTheAuthoredWidthInViewOnTallerScreens) {
  // The height grows by 2340 / 1920 = 1.21875 and the factor with it: 0.9995 * 1.21875 is about
  // 1.218, so size 8 becomes about 9.74.
  const struct {
    glm::ivec2 screen;
    float factor;
  } cases[] = {{{1080, 1920}, 0.9995f}, {{1080, 2340}, 1.218f}};
  for (const auto& c : cases) {
    World world;
    GameObject& object = world.CreateObject("Main Camera");
    auto& camera = object.AddComponent<Camera>();
    camera.orthographicSize = 8;
    camera.SetPixelSize(c.screen);
    object.AddComponent<CameraSize>();
    world.Frame(1.0 / 60);
    EXPECT_NEAR(camera.orthographicSize, 8 * c.factor, 0.01) << c.screen.y;
    EXPECT_EQ(camera.clearFlags, CameraClearFlags::SolidColor);
    EXPECT_EQ(camera.backgroundColor, Color::Black());
  }
}

TEST(PDT_EffectButton, IgnoresItsKeyWhileTheLastBurstLives) {
  World world;
  GameObject& object = world.CreateObject("Burst");
  auto& ps = object.AddComponent<ParticleSystem>();
  ps.looping = false;
  ps.duration = 0.2f;
  // No steady emission, so the particles counted come from the burst of 5 at time 0.
  ps.rateOverTime = 0;
  ps.bursts = {{0, 5}};
  ps.startLifetime = {1, 1};
  object.AddComponent<PDT_EffectButton>().button = "space";
  // Releases the key too, so that the next press is a new key-down.
  auto press = [&] {
    Input::Of(world).Push({InputEvent::Type::KeyDown, {0, 0}, Key::Space});
    world.Frame(1.0 / 60);
    Input::Of(world).Push({InputEvent::Type::KeyUp, {0, 0}, Key::Space});
    world.Frame(1.0 / 60);
  };
  world.Frame(1.0 / 60);
  EXPECT_FALSE(ps.IsAlive()) << "stopped and cleared at start";
  press();
  ASSERT_EQ(ps.particleCount(), 5);
  for (int i = 0; i < 10; ++i) world.Frame(1.0 / 60);
  press();
  EXPECT_EQ(ps.particleCount(), 5) << "the key while the burst lives changes nothing";
  // At most 90 frames, 1.5 s against a lifetime of 1 s, so a burst that never dies fails the test
  // instead of hanging it.
  for (int i = 0; i < 90 && ps.IsAlive(); ++i) world.Frame(1.0 / 60);
  ASSERT_FALSE(ps.IsAlive());
  press();
  EXPECT_EQ(ps.particleCount(), 5) << "once it ran out, the key replays it";
}

}  // namespace
}  // namespace rw
