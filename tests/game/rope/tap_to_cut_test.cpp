// Tap to cut: with the setting on, a tap on a rope cuts the link under the finger; a tap beside it,
// or a tap with the setting off, cuts nothing.
#include <gtest/gtest.h>

#include "app/sim.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "game/gameplay/rope/rope.h"
#include "game/ui/level/setting_panel.h"
#include "support/level_session.h"

namespace rw {
namespace {

struct TapCase {
  const char* name;
  bool setting;
  float beside;  // world units to the side of the link
  bool cuts;
};

TEST(TapToCut, ATapCutsTheLinkUnderTheFingerOnly) {
  const TapCase cases[] = {
      {"on the rope", true, 0, true},
      {"beside the rope", true, 0.6f, false},
      {"on the rope, the setting off", false, 0, false},
  };
  for (const TapCase& c : cases) {
    test::LevelSession session("level1");
    World& world = session.world();
    SettingPanel::SetTapToCut(c.setting);
    for (int i = 0; i < 60; ++i) world.Advance(World::kGameFrame);  // ropes may be cut from 0.3 s
    const auto ropes = world.FindObjectsOfType<Rope>();
    ASSERT_FALSE(ropes.empty());
    const Rope& rope = *ropes.front();
    const glm::vec3 link = rope.chainList[rope.chainList.size() / 2]->position();
    const glm::vec2 at = world.system<RenderSystem>().mainCamera()->WorldToScreen(glm::vec2(link) + glm::vec2(c.beside, 0));
    // A quick tap: down and up within one frame, too short for a swipe.
    Input::Of(world).Push({InputEvent::Type::PointerDown, at});
    Input::Of(world).Push({InputEvent::Type::PointerUp, at});
    for (int i = 0; i < 3; ++i) world.Advance(World::kGameFrame);
    bool cut = false;
    for (const Rope* r : world.FindObjectsOfType<Rope>()) cut |= r->name().ends_with(" Cut Left");
    EXPECT_EQ(cut, c.cuts) << c.name;
  }
}

}  // namespace
}  // namespace rw
