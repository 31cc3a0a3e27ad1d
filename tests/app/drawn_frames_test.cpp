// Frames drawn only where they changed since the last one look the same as frames drawn whole,
// through a level played to its win (ropes cut, things falling, fire, the win screen).
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/render/offscreen_device.h"
#include "engine/render/render_system.h"
#include "support/level_session.h"

namespace rw {
namespace {

std::vector<uint8_t> PixelsOf(RenderDevice& device) {
  const glm::ivec2 s = device.size();
  std::vector<uint8_t> px(static_cast<size_t>(s.x) * s.y * 4);
  EXPECT_TRUE(device.ReadPixels(px));
  return px;
}

// Pixels of the two pictures that differ by more than a step of rounding in any channel.
int Differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  int count = 0;
  for (size_t i = 0; i < a.size(); i += 4)
    for (size_t c = 0; c < 4; ++c)
      if (std::abs(a[i + c] - b[i + c]) > 1) {
        ++count;
        break;
      }
  return count;
}

class DrawnFrames : public testing::TestWithParam<const char*> {};

TEST_P(DrawnFrames, DrawnWhereTheyChangedMatchFramesDrawnWhole) {
  const std::string level = GetParam();
  test::LevelSession session(level);
  World& world = session.world();
  auto script = std::make_unique<InputScript>(
      InputScript::Load(std::filesystem::path(RW_DATA_DIR) / "solutions" / (level + ".json")));
  script->SetStartTime(world.time().time);
  Input::Of(world).SetSource(std::move(script));
  auto& rs = world.system<RenderSystem>();
  auto device = MakeOffscreenDevice({375, 667});
  rs.Attach(device.get());
  // Long enough between checks for the world's back to settle into its texture: each check
  // attaches the device again, which starts from nothing.
  constexpr int kEvery = 45;
  int partial = 0;
  for (int frame = 1; frame <= 10 * 60; ++frame) {
    world.Frame(1.0 / 60);
    if (rs.redrawnLastFrame() < device->size().x * device->size().y) ++partial;
    if (frame % kEvery != 0) continue;
    const std::vector<uint8_t> kept = PixelsOf(*device);
    device->SavePng("/tmp/draw/kept_" + level + std::to_string(frame) + ".png");
    rs.Attach(nullptr);
    rs.Attach(device.get());
    rs.Render(world);
    device->SavePng("/tmp/draw/whole_" + level + std::to_string(frame) + ".png");
    { auto a = kept, b = PixelsOf(*device); int minx=9999,miny=9999,maxx=-1,maxy=-1; for (int y=0;y<667;++y) for(int x=0;x<375;++x){ size_t i=(y*375+x)*4; bool d=false; for(int c=0;c<4;++c) if (std::abs(a[i+c]-b[i+c])>1) d=true; if(d && maxx<0) printf("PX %d %d kept %d %d %d %d whole %d %d %d %d\n",x,y,a[i],a[i+1],a[i+2],a[i+3],b[i],b[i+1],b[i+2],b[i+3]); if(d){minx=std::min(minx,x);maxx=std::max(maxx,x);miny=std::min(miny,y);maxy=std::max(maxy,y);} } printf("DIFFBOX %d %d - %d %d\n",minx,miny,maxx,maxy); int hist[8]={0}; for (size_t i=0;i<a.size();i+=4){int m=0; for(int c=0;c<4;++c) m=std::max(m,std::abs(a[i+c]-b[i+c])); int k=m==0?0:m<=2?1:m<=4?2:m<=8?3:m<=16?4:m<=32?5:m<=64?6:7; hist[k]++;} printf("HIST %d %d %d %d %d %d %d %d\n",hist[0],hist[1],hist[2],hist[3],hist[4],hist[5],hist[6],hist[7]); }
    EXPECT_EQ(Differing(kept, PixelsOf(*device)), 0) << level << " at frame " << frame;
  }
  EXPECT_GT(partial, 100) << "most frames of a level change in small parts only";
}

INSTANTIATE_TEST_SUITE_P(Levels, DrawnFrames, testing::Values("level1", "level6", "level11", "level15"));

}  // namespace
}  // namespace rw
