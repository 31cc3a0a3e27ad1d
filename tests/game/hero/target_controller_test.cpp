/*
 * Steps the hero from his template on a flat floor and checks how his state follows walking,
 * falling, launches, an elevator, death and the finish. A test places its waypoints first, then
 * calls Hero, which hands them over and runs two frames, and then usually StartMove. Wins and
 * losses are read from captured log lines such as Win(false) or Lost(), where the flag tells the
 * side. Frame counts stand for time at sixty to the second.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/assets/assets.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/core/event_config.h"
#include "game/core/event_manager.h"
#include "game/gameplay/hero/jump_component.h"
#include "game/gameplay/hero/target_controller.h"
#include "support/log_capture.h"
#include "support/scene.h"

namespace rw {
namespace {

// A floor, the hero from its template and its waypoints, stepped like the sim.
class HeroSim : public testing::Test {
 protected:
  HeroSim() : world({RW_DATA_DIR}) {
    // The event manager is shared between tests; the reset drops listeners left by the hero of an
    // earlier one.
    EventManager::ResetInstance();
    GameObject& ground = world.CreateObject("Ground");
    ground.layer = LayerMask::NameToLayer(world, "Ground");
    ground.tag = "Floor";
    // A box 2 high centred at y = -1 has its top at 0, so a hero placed at y = 0 starts on the
    // floor, which reaches from x = -20 to 20.
    ground.transform().SetPosition({0, -1, 0});
    ground.AddComponent<BoxCollider2D>().SetSize({40, 2});
    waypoints = &world.CreateObject("Waypoints");
  }
  TargetController& Hero(glm::vec2 at) {
    GameObject& go = Assets::Of(world).Instantiate("templates/hero/hero");
    go.transform().SetPosition(glm::vec3(at, 0));
    hero = go.GetComponent<TargetController>();
    // Set before the first frame, so the hero never runs without his waypoints. An empty parent
    // stands for a level that has none.
    hero->posArray = &waypoints->transform();
    test::RunFrames(world, 2);
    return *hero;
  }
  void Waypoint(glm::vec2 at) {
    world.CreateObject("P", &waypoints->transform()).transform().SetPosition(glm::vec3(at, 0));
  }
  // Counts lines, so a message repeated within one line would count once.
  int Count(const test::LogCapture& log, const std::string& part) {
    int n = 0;
    for (const auto& l : log.lines) n += l.find(part) != std::string::npos;
    return n;
  }
  World world;
  GameObject* waypoints = nullptr;
  TargetController* hero = nullptr;
};

TEST_F(HeroSim, NoWaypointsWithTheDoorOpenFinishesAtOnce) {
  test::LogCapture log;
  TargetController& h = Hero({-1, 0});
  // With nothing to walk to, the state, the frozen body and the win are all due inside this call;
  // only the animator is given a frame.
  h.StartMove();
  EXPECT_EQ(h.enemyState, EnemyState::Finished);
  EXPECT_TRUE(h.myRB->isKinematic());
  EXPECT_EQ(Count(log, "Win(false)"), 1) << "left of x = 0";
  test::RunFrames(world, 1);
  EXPECT_TRUE(h.anim->GetBool("Finished")) << "no Door in this level";
}

TEST_F(HeroSim, ClosedDoorWaitsForTheFinishEvent) {
  test::LogCapture log;
  TargetController& h = Hero({0, 0});
  // The closed door alone holds back the finish that the test above gets at once.
  h.IsDoorClose = true;
  h.StartMove();
  EXPECT_NE(h.enemyState, EnemyState::Finished);
  EventManager::Instance().Dispatch({std::string(EventConfig::TARGET_FINISH)});
  // Pumped by hand because no frame runs between the event and the check.
  EventManager::Instance().Pump();
  EXPECT_EQ(h.enemyState, EnemyState::Finished);
  EXPECT_EQ(Count(log, "Win(true)"), 1) << "finishing at x = 0 wins toward the right";
}

TEST_F(HeroSim, WalksToItsWaypointAndFacesIt) {
  test::LogCapture log;
  Waypoint({-3, 0.5f});
  TargetController& h = Hero({0, 0});
  h.StartMove();
  test::RunFrames(world, 20);
  // The direction is a pure left although the waypoint lies 0.5 higher; height takes no part in
  // it. A yaw of 180 degrees is the matching turn.
  EXPECT_EQ(h.curMoveDir, glm::vec2(-1, 0));
  EXPECT_NEAR(h.transform().eulerAngles().y, 180, 0.5f);
  EXPECT_LT(h.myRB->velocity().x, -1);
  test::RunFrames(world, 120);
  EXPECT_EQ(h.enemyState, EnemyState::Finished);
  // He finishes near x = -3, left of 0, hence false.
  EXPECT_EQ(Count(log, "Win(false)"), 1);
}

TEST_F(HeroSim, WaypointStraightAboveStopsTheWalk) {
  // Only 0.1 to the side but 3 up: too close horizontally to choose a direction, too high to count
  // as reached.
  Waypoint({0.1f, 3});
  TargetController& h = Hero({0, 0});
  // A sideways speed is given first, so the check shows that he is actively stopped and not merely
  // never set off.
  h.myRB->SetVelocity({3, 0});
  h.StartMove();
  test::RunFrames(world, 60);
  EXPECT_EQ(h.curMoveDir, glm::vec2(0));
  EXPECT_NEAR(h.myRB->velocity().x, 0, 0.01f);
  EXPECT_NE(h.enemyState, EnemyState::Finished);
}

TEST_F(HeroSim, KilledTwiceLosesOnceAfterSevenTenthsOfRealTime) {
  test::LogCapture log;
  TargetController& h = Hero({0, 0});
  world.time().timeScale = 0;  // the delay is real time: a paused game still loses
  h.Kill();
  h.Kill();
  EXPECT_EQ(h.enemyState, EnemyState::Dead);
  EXPECT_EQ(h.gameObject().tag, "Dead");
  // Death has to reach the layers of the model's parts, not only the hero's own object.
  EXPECT_EQ(h.transform().Find("Model/Body")->gameObject().layer, LayerMask::NameToLayer(world, "Dead"));
  test::RunFrames(world, 40);  // 0.67 s
  EXPECT_EQ(Count(log, "Lost()"), 0);
  // 44 frames make 0.73 s, just past the 0.7 s, while 40 were still short of it.
  test::RunFrames(world, 4);
  EXPECT_EQ(Count(log, "Lost()"), 1);
  // A kill after the loss must not start a second countdown; another full second would show it.
  h.Kill();
  test::RunFrames(world, 60);
  EXPECT_EQ(Count(log, "Lost()"), 1);
}

TEST_F(HeroSim, SpringLaunchTurnsTheLandingCheckOffUntilAFloor) {
  Waypoint({30, 0.5f});
  TargetController& h = Hero({0, 0});
  h.StartMove();
  test::RunFrames(world, 5);
  auto* jump = h.GetComponent<JumpComponent>();
  jump->Jump(glm::vec2(0, 1), 12);
  EXPECT_TRUE(h.touchSpring);
  // Taken after the launch and compared in mid-air, where an active landing check would have
  // changed it.
  const EnemyState before = h.enemyState;
  test::RunFrames(world, 30);  // high in the air: the landing check would have said Jump
  EXPECT_GT(h.transform().position().y, 2);
  EXPECT_EQ(h.enemyState, before);
  // Three seconds in all since the launch, time enough to come down and touch the floor.
  test::RunFrames(world, 150);
  EXPECT_FALSE(h.touchSpring) << "the floor contact ends the spring flight";
  jump->Jump(true, &world.CreateObject("Target"), 5);
  EXPECT_FALSE(h.touchSpring) << "a launch toward a target does not mark the hero";
}

TEST_F(HeroSim, FallingFiresJumpThenLand) {
  Waypoint({30, 0.5f});
  TargetController& h = Hero({0, 0});
  h.StartMove();
  // Lifts him to y = 4 with no launch, so the missing ground alone has to bring on the jump state.
  h.myRB->SetPosition({0, 4});
  test::RunFrames(world, 3);
  EXPECT_EQ(h.enemyState, EnemyState::Jump);
  EXPECT_FLOAT_EQ(h.runSpeed, h.speedBackUp / 3) << "the jump state's callback slows the walk";
  test::RunFrames(world, 90);
  EXPECT_EQ(h.enemyState, EnemyState::Running) << "the land state's exit callback";
  EXPECT_TRUE(h.isGrounded);
  // The slowdown is undone by the landing; if it stayed, each fall would leave him slower.
  EXPECT_FLOAT_EQ(h.runSpeed, h.speedBackUp);
}

TEST_F(HeroSim, ElevatorHoldsTheHeroStill) {
  Waypoint({10, 0.5f});
  TargetController& h = Hero({0, 0});
  h.StartMove();
  test::RunFrames(world, 10);
  h.onElevate = true;
  // The flag is acted on in a frame, so x is read only after he has been taken hold of.
  test::RunFrames(world, 2);
  EXPECT_TRUE(h.myRB->isKinematic());
  const float x = h.transform().position().x;
  test::RunFrames(world, 20);
  EXPECT_NEAR(h.transform().position().x, x, 1e-4);
  // Clearing the flag is enough: he walks on without another StartMove.
  h.onElevate = false;
  test::RunFrames(world, 20);
  EXPECT_GT(h.transform().position().x, x + 0.3f);
}

TEST_F(HeroSim, BodyNodeIsTheNeckOfTheModel) {
  TargetController& h = Hero({0, 0});
  Transform* neck = h.GetBodyNode();
  ASSERT_TRUE(neck);
  EXPECT_EQ(neck->gameObject().name, "mixamorig:Neck");
  EXPECT_TRUE(h.anim->GetBool("Terrified"));
}

}  // namespace
}  // namespace rw
