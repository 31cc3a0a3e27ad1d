// Frames drawn only where they changed since the last one look the same as the same frames drawn
// whole, through a level played to its win (ropes cut, things falling, fire, the win screen).
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_manager.h"
#include "game/core/game_manager.h"
#include "support/level_session.h"
#include "support/offscreen_pass_through.h"

namespace rw {
namespace {

// The offscreen target, able to keep its pixels from one frame to the next only when told.
class SwitchedDevice final : public test::OffscreenPassThrough {
 public:
  using OffscreenPassThrough::OffscreenPassThrough;
  bool keeps = true;

  bool BeginFrameKeeping() override { return keeps && OffscreenPassThrough::BeginFrameKeeping(); }
};

// Pixels of the two pictures whose largest difference in a channel is more than `by`.
int Differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int by) {
  int count = 0;
  for (size_t i = 0; i < a.size(); i += 4) {
    int most = 0;
    for (size_t c = 0; c < 4; ++c) most = std::max(most, std::abs(a[i + c] - b[i + c]));
    count += most > by;
  }
  return count;
}

class DrawnFrames : public testing::TestWithParam<const char*> {};

TEST_P(DrawnFrames, DrawnWhereTheyChangedMatchFramesDrawnWhole) {
  const std::string level = GetParam();
  SwitchedDevice device({375, 667});  // made first, so that it outlasts the world drawing on it
  test::LevelSession session(level);
  World& world = session.world();
  auto script = std::make_unique<InputScript>(
      InputScript::Load(std::filesystem::path(RW_DATA_DIR) / "solutions" / (level + ".json")));
  script->SetStartTime(world.time().time);
  Input::Of(world).SetSource(std::move(script));
  auto& rs = world.system<RenderSystem>();
  rs.Attach(&device);
  const double screen = 375.0 * 667.0;
  int partial = 0;
  for (int frame = 1; frame <= 10 * 60; ++frame) {
    world.Frame(1.0 / 60);
    if (rs.redrawnLastFrame() < screen) ++partial;
    if (frame % 7 != 0) continue;
    const std::vector<uint8_t> kept = device.Pixels();
    device.keeps = false;
    rs.Render(world);
    device.keeps = true;
    // Drawing again may give a picture a raster of its own size, resampled a little differently;
    // anything left behind or missed would differ by far more.
    const std::vector<uint8_t> whole = device.Pixels();
    ASSERT_EQ(Differing(kept, whole, 64), 0) << level << " at frame " << frame;
    ASSERT_LT(Differing(kept, whole, 1), 0.03 * screen) << level << " at frame " << frame;
  }
  EXPECT_GT(partial, 300) << "most frames of a level change in small parts only";
}

INSTANTIATE_TEST_SUITE_P(Levels, DrawnFrames, testing::Values("level1", "level6", "level11", "level15"));

// The same through a level load, from one area to the next: the fade's veil over what is under
// it, the screen covered whole, the next level's pictures made meanwhile, the fade back.
TEST(DrawnFramesThroughALoad, MatchFramesDrawnWhole) {
  SwitchedDevice device({375, 667});
  test::LevelSession session("level24");
  World& world = session.world();
  auto& rs = world.system<RenderSystem>();
  rs.Attach(&device);
  for (int frame = 0; frame < 30; ++frame) world.Frame(1.0 / 60);
  GameManager::Instance->GoLevel("level9");
  int standing = 0;
  for (int frame = 1; standing < 30; ++frame) {
    ASSERT_LT(frame, 600) << "the level did not load";
    world.Frame(1.0 / 60);
    if (!GameManager::Instance->loading()) ++standing;
    if (frame % 3 != 0) continue;
    const std::vector<uint8_t> kept = device.Pixels();
    device.keeps = false;
    rs.Render(world);
    device.keeps = true;
    const std::vector<uint8_t> whole = device.Pixels();
    ASSERT_EQ(Differing(kept, whole, 64), 0) << "frame " << frame;
    ASSERT_LT(Differing(kept, whole, 2), 0.03 * 375 * 667) << "frame " << frame;
  }
  EXPECT_EQ(SceneManager::Of(world).activeSceneName(), "level9");
}

}  // namespace
}  // namespace rw
