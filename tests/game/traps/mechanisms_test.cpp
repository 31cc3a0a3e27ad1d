/*
 * Tests moving mechanisms by letting the world run and comparing positions with what speed and
 * time predict. Elevator and loop tests follow a mover between marker objects, portal tests carry
 * a ball from one circle to its partner, and plank tests look at where the pauses fall. Components
 * that need their fields on waking are set up on inactive objects and activated last. The
 * tolerances allow for frame steps, so a changed speed or distance needs its run times worked out
 * again.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/physics/physics_2d.h"
#include "game/gameplay/traps/elevator.h"
#include "game/gameplay/traps/move_loop.h"
#include "game/gameplay/traps/transition_child_trigger.h"
#include "game/gameplay/traps/transporter.h"
#include "game/gameplay/water_fire/floating_planks.h"
#include "support/log_capture.h"
#include "support/scene.h"

namespace rw::test {
namespace {

// A kinematic cabin and a vertical leg of 4 units between two markers. The test chooses where the
// cabin stands when it wakes.
struct ElevatorScene {
  World world{{RW_DATA_DIR}};
  GameObject* cabin = nullptr;
  Elevator* elevator = nullptr;
  Rigidbody2D* body = nullptr;

  explicit ElevatorScene(glm::vec2 cabinAt) {
    GameObject& start = Place(world, "Start", {0, 0});
    GameObject& end = Place(world, "End", {0, 4});
    cabin = &Place(world, "Cabin", cabinAt);
    cabin->SetActive(false);
    Box(*cabin, {2, 0.3f});
    body = &Body(*cabin);
    body->SetBodyType(RigidbodyType2D::Kinematic);
    elevator = &cabin->AddComponent<Elevator>();
    elevator->startPoint = start.transform();
    elevator->endPoint = end.transform();
    elevator->rb2D = *body;
    // With linear easing, distance is proportional to time, so halfway up means half the duration.
    elevator->ease = Ease::Linear;
    cabin->SetActive(true);
  }
};

// From y 2 the return takes 0.5 seconds, then comes a wait of about one second and a leg of one
// second. The checks fall at 0.55, 1.45, 2.6 and 4.6 seconds: back at the start, still waiting, at
// the top, and down again.
TEST(ElevatorTest, StartMoveFromHalfwayReturnsInHalfTheLegWaitsThenCycles) {
  ElevatorScene s({0, 2});
  LogCapture log;
  s.elevator->StartMove();
  s.elevator->StartMove();
  // Two calls but one log line: a second StartMove while the elevator is already moving is
  // ignored.
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "StartMove: 0.5"), 1);
  RunFor(s.world, 0.55f);
  EXPECT_NEAR(s.body->position().y, 0, 0.02f);
  RunFor(s.world, 0.9f);  // the wait at the start, real time
  EXPECT_NEAR(s.body->position().y, 0, 0.02f);
  RunFor(s.world, 1.15f);  // then one leg up
  EXPECT_NEAR(s.body->position().y, 4, 0.05f);
  RunFor(s.world, 2);  // waits at the top, comes back down
  EXPECT_NEAR(s.body->position().y, 0, 0.05f);
}

TEST(ElevatorTest, AtItsStartItGoesAtOnceAndWithoutTheReturnLog) {
  ElevatorScene s({0, 0});
  LogCapture log;
  s.elevator->StartMove();
  // One leg plus a small margin. Any wait at the start would leave the cabin short of the top.
  RunFor(s.world, 1.05f);
  EXPECT_FALSE(log.Contains("StartMove:"));
  EXPECT_NEAR(s.body->position().y, 4, 0.05f);
}

// The markers are 5 units to either side, yet x must stay 0. With checkY a point counts as reached
// when the height matches.
TEST(MoveLoopTest, CheckYMovesOnlyVerticallyAndSwitchesOnHeight) {
  World world({RW_DATA_DIR});
  GameObject& a = Place(world, "A", {5, 2});
  GameObject& b = Place(world, "B", {-5, 0});
  GameObject& mover = Place(world, "Mover", {0, 0});
  mover.SetActive(false);
  Box(mover, {0.5f, 0.5f});
  Body(mover).SetBodyType(RigidbodyType2D::Kinematic);
  auto& loop = mover.AddComponent<MoveLoop>();
  loop.points = {a.transform(), b.transform()};
  loop.checkY = true;
  loop.speed = 2;
  mover.SetActive(true);
  RunFor(world, 0.5f);
  EXPECT_EQ(mover.transform().position().x, 0);  // not triggered yet
  EXPECT_EQ(mover.transform().position().y, 0);
  loop.Trigger();
  RunFor(world, 1.1f);  // 2 units up at 2 a second
  EXPECT_EQ(mover.transform().position().x, 0);
  EXPECT_EQ(loop.currentPoint, 1);  // height matched though x is 5 away
  // Runs until the loop switches points, with a limit of 180 frames so that a stuck mover fails
  // the checks below instead of hanging the test.
  for (int frame = 0; frame < 180 && loop.currentPoint == 1; ++frame) world.Frame(1.0 / 60);
  EXPECT_EQ(loop.currentPoint, 0);  // back at B's height, round again to A
  EXPECT_NEAR(mover.transform().position().y, 0, 0.05f);
  EXPECT_EQ(mover.transform().position().x, 0);
}

TEST(PortalTest, CarriesToThePartnerWhichDoesNotSwallowItAgainUntilItLeaves) {
  World world({RW_DATA_DIR});
  // Without gravity the ball flies straight into the first portal and later stays where the
  // partner releases it.
  Physics2D::SetGravity(world, {0, 0});
  auto portal = [&](const char* name, glm::vec2 at) -> TransitionChildTrigger& {
    GameObject& go = Place(world, name, at);
    go.SetActive(false);
    auto& circle = go.AddComponent<CircleCollider2D>();
    circle.SetRadius(0.6f);
    circle.SetIsTrigger(true);
    auto& p = go.AddComponent<TransitionChildTrigger>();
    p.cc = circle;
    return p;
  };
  TransitionChildTrigger& a = portal("PortalA", {-3, 0});
  TransitionChildTrigger& b = portal("PortalB", {3, 3});
  // The portals are linked both ways before either one wakes.
  a.another = b;
  b.another = a;
  a.gameObject().SetActive(true);
  b.gameObject().SetActive(true);
  GameObject& ball = Place(world, "Ball", {-6, 0});
  ball.AddComponent<CircleCollider2D>().SetRadius(0.2f);
  auto& body = Body(ball);
  auto& carried = ball.AddComponent<Transporter>();
  // From x -6 the ball touches the portal after 2.2 units, about 0.55 seconds, so the 1.5 seconds
  // below end in the middle of the swallowing.
  body.SetVelocity({4, 0});

  auto& ballCollider = *ball.GetComponent<CircleCollider2D>();
  bool solidDuringTheSwallow = false;
  for (double t = 0; t < 1.5; t += 1.0 / 60) {  // swallowing: shrinking in the spiral
    world.Frame(1.0 / 60);
    // Checked on every frame and latched, because a body that is solid for a single frame would
    // already push its neighbours.
    solidDuringTheSwallow |= body.isKinematic() && !ballCollider.isTrigger();
  }
  EXPECT_FALSE(solidDuringTheSwallow) << "the swallowed body stays a trigger, pushing nothing on the spiral";
  EXPECT_TRUE(body.isKinematic());
  EXPECT_LT(ball.transform().localScale().x, 1);
  RunFor(world, 2);
  EXPECT_TRUE(carried.transported);
  EXPECT_FALSE(body.isKinematic());
  EXPECT_NEAR(glm::distance(glm::vec2(ball.transform().position()), glm::vec2(3, 3)), 0, 0.05f);
  EXPECT_NEAR(ball.transform().localScale().x, 1, 1e-4f);
  RunFor(world, 3);  // resting inside the partner: not taken again
  EXPECT_NEAR(ball.transform().localScale().x, 1, 1e-4f);
  EXPECT_FALSE(body.isKinematic());

  // Three units upwards take the ball clear of the partner's circle. Leaving is what resets
  // transported and makes the collider solid again.
  body.SetVelocity({0, 3});
  RunFor(world, 1);
  EXPECT_FALSE(carried.transported);
  EXPECT_FALSE(ball.GetComponent<CircleCollider2D>()->isTrigger());
}

// The centre is the position plus the collider offset, (1.5, 2). Each quarter turn shrinks the
// radius to 0.9 of the last: 0.9 to the left, 0.81 down, 0.729 to the right. The 17th point is the
// exact centre.
TEST(PortalTest, SpiralStartsLeftAndWindsInwardToTheCentre) {
  World world({RW_DATA_DIR});
  GameObject& go = Place(world, "Portal", {1, 2});
  auto& circle = go.AddComponent<CircleCollider2D>();
  circle.SetRadius(1);
  circle.SetOffset({0.5f, 0});
  auto& p = go.AddComponent<TransitionChildTrigger>();
  p.cc = circle;
  const auto path = p.SpiralPath();
  ASSERT_EQ(path.size(), 17u);
  EXPECT_NEAR(path[0].x, 1.5f - 0.9f, 1e-5f);
  EXPECT_NEAR(path[1].y, 2 - 0.81f, 1e-5f);
  EXPECT_NEAR(path[2].x, 1.5f + 0.729f, 1e-5f);
  EXPECT_EQ(path[16], glm::vec3(1.5f, 2, 0));
}

TEST(FloatingPlanksTest, VerticalStartsDownAndPausesOnlyWhenArrivingAtATurn) {
  struct Case {
    float startY;
    float yAfterHalfSecond;
  };
  // Between the turns it heads down; at the top it turns down without a pause.
  for (const Case& c : {Case{1, 0.5f}, Case{2, 1.5f}}) {
    World world({RW_DATA_DIR});
    GameObject& top = Place(world, "Top", {0, 2});
    GameObject& bottom = Place(world, "Bottom", {0, -2});
    GameObject& plank = Place(world, "Plank", {0, c.startY});
    auto& planks = plank.AddComponent<FloatingPlanks>();
    planks.topPos = top.transform();
    planks.bottomPos = bottom.transform();
    planks.speed = 1;
    RunFor(world, 0.5f);
    EXPECT_NEAR(plank.transform().position().y, c.yAfterHalfSecond, 0.05f) << "start " << c.startY;
    EXPECT_FALSE(planks.isWait);
  }
}

// The plank needs 0.5 seconds to reach the bottom, so at 0.7 it is waiting. It must not move for
// the next half second, and 1.5 seconds later it must have risen by more than 0.5.
TEST(FloatingPlanksTest, WaitsAtTheBottomThenRises) {
  World world({RW_DATA_DIR});
  GameObject& top = Place(world, "Top", {0, 2});
  GameObject& bottom = Place(world, "Bottom", {0, 0});
  GameObject& plank = Place(world, "Plank", {0, 0.5f});
  auto& planks = plank.AddComponent<FloatingPlanks>();
  planks.SetEnabled(false);
  planks.topPos = top.transform();
  planks.bottomPos = bottom.transform();
  planks.speed = 1;
  RunFor(world, 0.5f);
  EXPECT_EQ(plank.transform().position().y, 0.5f);  // off until a gem enables it
  planks.SetEnabled(true);
  RunFor(world, 0.7f);
  EXPECT_TRUE(planks.isWait);
  // Takes the height where the plank actually stopped, since a frame step need not end exactly on
  // the marker.
  const float low = plank.transform().position().y;
  RunFor(world, 0.5f);
  EXPECT_EQ(plank.transform().position().y, low);
  RunFor(world, 1.5f);
  EXPECT_GT(plank.transform().position().y, low + 0.5f);
}

}  // namespace
}  // namespace rw::test
