/*
 * Drives small scenes through World::Frame and checks how a Rigidbody2D behaves over fixed steps:
 * moved, constrained, asleep, taken out of the simulation or landing. Tests that count single
 * steps pass 0.02 as the frame time, while the others let RunFor cover a span of seconds.
 * Comparisons are exact where a value must be kept or reproduced, and have a tolerance where a
 * contact settles.
 */
#include "engine/physics/rigidbody_2d.h"

#include <gtest/gtest.h>

#include "engine/physics/collider_2d.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/physics_2d.h"
#include "support/scene.h"

namespace rw::test {
namespace {

TEST(PhysicsRigidbody2D, KinematicMovePositionReachesItsTargetInOneStep) {
  World world({RW_DATA_DIR});
  Rigidbody2D& body = DynamicBox(world, "Mover", {0, 0}, {1, 1});
  body.SetBodyType(RigidbodyType2D::Kinematic);
  body.MovePosition({3.25f, -1.5f});
  world.Frame(0.02);
  // The checks below speak of one step, so they mean nothing if the frame ran none or two.
  ASSERT_EQ(Steps(world), 1);
  EXPECT_EQ(body.position(), glm::vec2(3.25f, -1.5f));
  EXPECT_EQ(glm::vec2(body.transform().position()), glm::vec2(3.25f, -1.5f));
  EXPECT_EQ(body.velocity(), glm::vec2(0));
  // A second step with no new move shows that the body does not drift on past its target.
  world.Frame(0.02);
  EXPECT_EQ(body.position(), glm::vec2(3.25f, -1.5f));
}

TEST(PhysicsRigidbody2D, FreezeXKeepsXExactlyWhileTheBodyFalls) {
  World world({RW_DATA_DIR});
  auto& ramp = StaticBox(world, "Ramp", {0, -3}, {6, 0.5f});
  // The tilted ramp pushes the box sideways on contact, so the constraint is tried against a
  // contact as well as against the velocity of 5 set below.
  ramp.transform().SetEulerAngles({0, 0, 30});
  Rigidbody2D& body = DynamicBox(world, "Falling", {1.234f, 0}, {0.5f, 0.5f});
  body.SetConstraints(RigidbodyConstraints2D::FreezePositionX);
  body.SetVelocity({5, 0});
  float lowest = 0;
  for (int i = 0; i < 120; ++i) {
    world.Frame(0.02);
    ASSERT_EQ(body.position().x, 1.234f) << "step " << i;
    lowest = std::min(lowest, body.position().y);
  }
  // An upright box first touches the ramp with its lower right corner, at a height of about -1.6,
  // so passing -1.5 shows that it fell nearly that far.
  EXPECT_LT(lowest, -1.5f);
  EXPECT_EQ(body.velocity().x, 0);
}

TEST(PhysicsRigidbody2D, ASleepingLoadFallsWhenItsSupportIsMovedAway) {
  World world({RW_DATA_DIR});
  StaticBox(world, "Floor", {0, -6}, {20, 1});
  auto& shelf = StaticBox(world, "Shelf", {0, -0.5f}, {2, 1});
  Rigidbody2D& load = DynamicBox(world, "Load", {0, 0.5f}, {1, 1});
  RunFor(world, 3);
  // Without this the test could pass with a load that never slept, and waking would go untested.
  ASSERT_FALSE(load.IsAwake()) << "the load has come to rest";
  // The shelf's left edge is now at x = 4, clear of the load, whose right edge is at 0.5.
  shelf.transform().SetPosition({5, -0.5f, 0});
  RunFor(world, 2);
  // The floor's top is at -5.5, so the load comes to rest near -5.
  EXPECT_LT(load.position().y, -4.5f) << "the load falls to the floor";
}

TEST(PhysicsRigidbody2D, NotSimulatedStopsTouchingAnything) {
  World world({RW_DATA_DIR});
  StaticBox(world, "Ground", {0, -0.5f}, {10, 1});
  Rigidbody2D& body = DynamicBox(world, "Box", {0, 0.5f}, {1, 1});
  RunFor(world, 1);
  // Finding the box while it is simulated gives the null result below its meaning.
  ASSERT_EQ(Physics2D::OverlapPoint(world, {0, 0.5f}), body.GetComponent<Collider2D>());
  const glm::vec2 rest = body.position();
  body.SetSimulated(false);
  RunFor(world, 1);
  EXPECT_EQ(body.position(), rest);
  EXPECT_EQ(Physics2D::OverlapPoint(world, {0, 0.5f}), nullptr);
  // The ray ends at 3 - 2.2 = 0.8, beyond the box's top at 1 but short of the ground at 0, so the
  // box is the one thing it could hit.
  EXPECT_FALSE(Physics2D::Raycast(world, {0, 3}, {0, -1}, 2.2f));
  // A body dropped through where it lies falls straight through.
  Rigidbody2D& other = DynamicBox(world, "Other", {0, 3}, {0.5f, 0.5f});
  RunFor(world, 1.5f);
  // Half the height of Other is 0.25. Resting on top of the box would leave it near 1.25.
  EXPECT_NEAR(other.position().y, 0.25f, 0.02f);  // on the ground, inside the ghost
}

// The same scene at three frame rates: physics runs on its fixed step only.
TEST(PhysicsRigidbody2D, StatesDoNotDependOnTheFrameRate) {
  struct State {
    glm::vec2 position, velocity;
    float rotation;
  };
  // Each run has its own world and stops on a count of steps, not on elapsed time, so that frame
  // rates are compared at the same point of the simulation.
  auto simulate = [](double frame) {
    World world({RW_DATA_DIR});
    StaticBox(world, "Ground", {0, -1}, {20, 1}).transform().SetEulerAngles({0, 0, -8});
    std::vector<Rigidbody2D*> bodies;
    for (int i = 0; i < 4; ++i) bodies.push_back(&DynamicBox(world, "Box" + std::to_string(i), {-3.f + 1.7f * i, 2.f + i}, {0.6f, 0.6f}));
    Rigidbody2D& bob = DynamicBox(world, "Bob", {3, 4}, {0.3f, 0.3f});
    // The hinge brings a joint into the comparison beside the boxes' contacts.
    bob.gameObject().AddComponent<HingeJoint2D>().SetAnchor({-1, 0});
    bodies.push_back(&bob);
    while (Steps(world) < 150) world.Frame(frame);
    // The states are copied out because the bodies go away with the world when the lambda returns.
    std::vector<State> out;
    for (Rigidbody2D* b : bodies) out.push_back({b->position(), b->velocity(), b->rotation()});
    return out;
  };
  const auto reference = simulate(1.0 / 60);
  for (double frame : {1.0 / 30, 1.0 / 144}) {
    SCOPED_TRACE(frame);
    const auto states = simulate(frame);
    ASSERT_EQ(states.size(), reference.size());
    for (size_t i = 0; i < states.size(); ++i) {
      // Equality is exact on purpose: the same steps must give the same floats, whatever frames
      // they were spread over.
      EXPECT_EQ(states[i].position, reference[i].position) << "body " << i;
      EXPECT_EQ(states[i].velocity, reference[i].velocity) << "body " << i;
      EXPECT_EQ(states[i].rotation, reference[i].rotation) << "body " << i;
    }
  }
}

TEST(PhysicsRigidbody2D, LoadDroppedOntoAThinLedgeStaysOnIt) {
  struct Case {
    float height;
    CollisionDetectionMode2D mode;
  };
  // The ledge is only 0.1 thick, so a fast load could be above it at one step and below it at the
  // next. The fall from 40 is tried in Continuous mode only.
  for (const Case c : {Case{5, CollisionDetectionMode2D::Continuous}, Case{5, CollisionDetectionMode2D::Discrete},
                       Case{40, CollisionDetectionMode2D::Continuous}}) {
    SCOPED_TRACE(c.height);
    World world({RW_DATA_DIR});
    StaticBox(world, "Ledge", {0, 0}, {2, 0.1f}, "Ground");
    Rigidbody2D& load = DynamicBox(world, "Load", {0, c.height}, {0.6f, 0.6f});
    load.SetMass(5);
    load.SetCollisionDetection(c.mode);
    RunFor(world, 4);
    // The ledge's top is at 0.05 and half the load is 0.3, so it rests at 0.35.
    EXPECT_NEAR(load.position().y, 0.05f + 0.3f, 0.02f);
    EXPECT_NEAR(load.position().x, 0, 0.01f);
  }
}

}  // namespace
}  // namespace rw::test
