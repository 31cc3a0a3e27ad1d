#include "engine/physics/box_collider_2d.h"

#include <gtest/gtest.h>

#include "engine/physics/physics_2d.h"
#include "support/scene.h"

namespace rw::test {
namespace {

// A walker like the hero (upright, frictionless, driven at a steady speed) started at `start` on a floor of two
// boxes that meet at x = 0; returns where it is after two seconds.
float WalkAcrossTheSeam(float start, float edgeRadius) {
  World world({RW_DATA_DIR});
  StaticBox(world, "Left", {-2, -0.5f}, {4, 1});
  StaticBox(world, "Right", {2, -0.5f}, {4, 1});
  GameObject& go = Place(world, "Walker", {start, 0.65f});
  BoxCollider2D& box = Box(go, glm::vec2(0.5f, 1.3f) - 2 * edgeRadius);
  box.SetEdgeRadius(edgeRadius);
  box.SetFriction(0);
  Rigidbody2D& body = Body(go);
  body.SetConstraints(RigidbodyConstraints2D::FreezeRotation);
  RunFor(world, 0.5);
  for (int i = 0; i < 120; ++i) {
    body.SetVelocity({2.5f, body.velocity().y});
    world.Frame(kFrame);
  }
  return body.position().x;
}

TEST(PhysicsBoxCollider2D, RoundedCornersSlideOverTheSeamWhereSharpOnesCatch) {
  // Starts a tenth of a step apart, so some frame brings the leading corner right up to the seam.
  int sharpCaught = 0;
  for (int i = 0; i < 10; ++i) {
    const float start = -1.5f + i * 2.5f / 60 / 10;
    SCOPED_TRACE(start);
    if (WalkAcrossTheSeam(start, 0) < 0) ++sharpCaught;
    EXPECT_GT(WalkAcrossTheSeam(start, 0.05f), 2.5f);
  }
  EXPECT_GT(sharpCaught, 0);
}

TEST(PhysicsBoxCollider2D, EdgeRadiusGrowsTheBoxAndRoundsItsCorners) {
  World world({RW_DATA_DIR});
  BoxCollider2D& box = StaticBox(world, "Box", {0, 0}, {1, 2});
  box.SetEdgeRadius(0.25f);
  RunFrames(world, 1);
  const RaycastHit2D side = Physics2D::Raycast(world, {-5, 0.9f}, {1, 0}, 10);
  ASSERT_TRUE(side);
  EXPECT_NEAR(side.distance, 5 - 0.75f, 0.02f);
  const RaycastHit2D top = Physics2D::Raycast(world, {0.4f, 5}, {0, -1}, 10);
  ASSERT_TRUE(top);
  EXPECT_NEAR(top.distance, 5 - 1.25f, 0.02f);
  // Along the diagonal the corner is cut: a sharp box of the same outer size reaches (0.75, 1.25).
  EXPECT_EQ(Physics2D::OverlapPoint(world, {0.72f, 1.22f}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint(world, {0.6f, 1.1f}), &box);
}

}  // namespace
}  // namespace rw::test
