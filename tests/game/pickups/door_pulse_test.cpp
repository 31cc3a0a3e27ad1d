#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/gameplay/pickups/door_effect.h"
#include "support/temp_prefs.h"

namespace rw {
namespace {

// The door by the screen's edge grows toward the playfield: the outer edge and the foot of its
// picture stay put, and the door itself (its place, its trigger) does not move.
TEST(DoorEffectTest, ThePulseKeepsTheOuterEdgeAndTheFootInPlace) {
  test::TempPrefs prefs;
  World world({RW_DATA_DIR});
  for (float x : {2.9f, -3.1f}) {
    GameObject& door = Assets::Of(world).Instantiate("templates/pickups/Door");
    door.transform().SetLocalPosition({x, -2.6f, 0});
    door.SetActive(false);
    door.SetActive(true);
    Transform& frame = *door.transform().Find("Frame");
    const float half = frame.gameObject().GetComponent<SpriteRenderer>()->sprite->size().x / 2;
    const float side = x > 0 ? 1 : -1;
    const float restY = frame.localPosition().y;  // the picture's middle above the door's foot
    auto foot = [&] { return frame.position().y - restY * frame.localScale().y; };
    const float restFoot = foot();
    auto outerEdge = [&] { return frame.position().x + side * half * frame.localScale().x; };
    const float restEdge = outerEdge();
    float largest = 1;
    for (int i = 0; i < 150; ++i) {
      world.Frame(1.0 / 60);
      largest = std::max(largest, frame.localScale().x);
      EXPECT_NEAR(outerEdge(), restEdge, 1e-3f) << x;
      EXPECT_NEAR(foot(), restFoot, 1e-3f);
      ASSERT_EQ(door.transform().localPosition(), glm::vec3(x, -2.6f, 0));
      ASSERT_EQ(door.transform().localScale(), glm::vec3(1));
    }
    EXPECT_NEAR(largest, DoorEffect::kPulseScale, 0.01f) << "it does pulse";
    EXPECT_NEAR(frame.localScale().x, 1, 1e-4f) << "and comes back";
  }
}

}  // namespace
}  // namespace rw
