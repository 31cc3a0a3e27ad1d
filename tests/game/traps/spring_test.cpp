/*
 * Puts the Spring trap into a small physics world and checks two behaviours. A body that stays in
 * the trigger is launched again on each step, with the off picture shown meanwhile, and a spring
 * that falls to the floor ends with its body fully frozen.
 */
#include <gtest/gtest.h>

#include "game/gameplay/hero/jump_component.h"
#include "game/gameplay/traps/spring.h"
#include "support/scene.h"

namespace rw::test {
namespace {

TEST(SpringTest, KeepsLaunchingWhatStaysInItsTrigger) {
  World world({RW_DATA_DIR});
  GameObject& spring = Place(world, "Spring", {0, 0});
  // Inactive while the trigger, pictures and force are set, so the spring first wakes up complete.
  spring.SetActive(false);
  Box(spring, {2, 2}, true);
  GameObject& on = world.CreateObject("On", &spring.transform());
  GameObject& off = world.CreateObject("Off", &spring.transform());
  off.SetActive(false);
  auto& s = spring.AddComponent<Spring>();
  s.direction = {0, 3};  // only its way counts
  s.jumpForce = 0.5f;
  s.spring_on = on;
  s.spring_off = off;
  spring.SetActive(true);

  GameObject& crate = Place(world, "Crate", {0, 0});
  Box(crate, {0.3f, 0.3f});
  auto& body = Body(crate, 0);
  crate.AddComponent<JumpComponent>();
  world.Frame(1.0 / 60);
  int launches = 0;
  for (int step = 0; step < 20; ++step) {
    // Clearing the velocity makes each new launch visible: direction (0, 3) counts as (0, 1),
    // times force 0.5 gives exactly (0, 0.5).
    body.SetVelocity({0, 0});
    world.Frame(0.02);  // one physics step a frame
    launches += body.velocity() == glm::vec2(0, 0.5f);
  }
  EXPECT_EQ(launches, 20);
  EXPECT_TRUE(off.activeSelf());  // pressed while something stands in it
  EXPECT_FALSE(on.activeSelf());

  // Ten units away is far outside the trigger, so the launches stop.
  crate.transform().SetPosition(glm::vec3(10, 0, 0));
  body.SetPosition({10, 0});
  RunFor(world, 0.3f);
  EXPECT_FALSE(off.activeSelf());  // springs back 0.1 s after the last launch
  EXPECT_TRUE(on.activeSelf());
}

TEST(SpringTest, ADroppedSpringFreezesOnTheFloor) {
  World world({RW_DATA_DIR});
  GameObject& floor = Place(world, "Floor", {0, 0}, "Ground", "Floor");
  Box(floor, {10, 1});
  GameObject& spring = Place(world, "Spring", {0, 2});
  Box(spring, {0.8f, 0.6f}, true);
  auto& body = Body(spring);
  spring.AddComponent<Spring>();
  RunFor(world, 1.5f);
  EXPECT_EQ(body.constraints(), RigidbodyConstraints2D::FreezeAll);
}

}  // namespace
}  // namespace rw::test
