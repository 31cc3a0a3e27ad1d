/*
 * Plays the hero against a door and an elevator in small scenes built by hand, with physics
 * running. Hero builds the player and its waypoints, StartMove sets it walking, and Frame or
 * RunFor advance the world. Events wait in the EventManager until Pump, so a test decides when
 * they reach the hero. That manager is a singleton and is reset at the start and end of both
 * tests.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "game/core/event_manager.h"
#include "game/gameplay/hero/target_controller.h"
#include "game/gameplay/pickups/topaz.h"
#include "game/gameplay/traps/elevator.h"
#include "game/gameplay/traps/trigger_trap.h"
#include "support/scene.h"

namespace rw::test {
namespace {

TargetController& Hero(World& world, glm::vec2 at, std::vector<glm::vec2> waypoints, bool doorClosed) {
  GameObject& path = world.CreateObject("Waypoints");
  // Waypoints become children P1, P2 and so on in list order, and the controller receives their
  // parent.
  for (size_t i = 0; i < waypoints.size(); ++i)
    world.CreateObject("P" + std::to_string(i + 1), &path.transform()).transform().SetPosition(glm::vec3(waypoints[i], 0));
  GameObject& hero = Place(world, "Player", at, "Player", "Player");
  // Kept inactive until the controller has its path, door flag, speed and ground mask, so it does
  // not wake with them unset.
  hero.SetActive(false);
  auto& box = Box(hero, {0.5f, 1.3f});
  // Half of the height 1.3 is 0.65, so the bottom of the box lies at the object's origin and a
  // hero placed at y 0 stands on a floor whose top is 0.
  box.SetOffset({0, 0.65f});
  box.SetFriction(0);
  // Keeps the tall box from tipping over while it walks.
  Body(hero).SetFreezeRotation(true);
  auto& controller = hero.AddComponent<TargetController>();
  controller.posArray = path.transform();
  controller.IsDoorClose = doorClosed;
  controller.runSpeed = 2.5f;
  // The floors in both tests are placed with "Ground" to match this mask.
  controller.groundLayer.value = LayerMask::GetMask(world, {"Ground"});
  hero.SetActive(true);
  return controller;
}

TEST(TopazHeroTest, DoorEventsReachAHeroWaitingAtTheClosedDoorInOnePass) {
  EventManager::ResetInstance();
  World world({RW_DATA_DIR});
  // One unit thick and centred at -0.5, so its top is at y 0.
  GameObject& floor = Place(world, "Floor", {0, -0.5f}, "Ground", "Floor");
  Box(floor, {20, 1});
  TargetController& hero = Hero(world, {0, 0}, {{1, 0.6f}}, true);
  world.Frame(1.0 / 60);
  hero.StartMove();
  RunFor(world, 1.5f);  // at its last waypoint, waiting before the closed door
  // Delivers what was raised during the walk, so it is not left over for the Pump that should
  // bring the door events.
  EventManager::Instance().Pump();
  ASSERT_NE(hero.enemyState, EnemyState::Finished);

  GameObject& socketRoot = Place(world, "Socket", {-3, 0.3f});
  GameObject& trigger = world.CreateObject("Trigger", &socketRoot.transform());
  Box(trigger, {0.6f, 0.5f}, true);
  trigger.AddComponent<TriggerTrap>().gemType = GemType::Topaz;
  // Starts above the socket, whose trigger spans y 0.05 to 0.55, and falls into it.
  GameObject& gem = Place(world, "Topaz", {-3, 1.5f});
  gem.AddComponent<CircleCollider2D>().SetRadius(0.2f);
  Body(gem);
  gem.AddComponent<SpriteRenderer>();
  gem.AddComponent<Topaz>();
  // Allows up to 120 frames, two seconds, but stops at the frame in which the trap fires, so the
  // hero is examined before anything is pumped.
  for (int frame = 0; frame < 120 && !trigger.GetComponent<TriggerTrap>()->isTrigger; ++frame) world.Frame(1.0 / 60);
  ASSERT_TRUE(trigger.GetComponent<TriggerTrap>()->isTrigger);
  EXPECT_NE(hero.enemyState, EnemyState::Finished);  // both events are still queued
  // A single pass has to deliver both events: the door opens and the waiting hero finishes.
  EventManager::Instance().Pump();
  EXPECT_TRUE(hero.isDoorOpen);
  EXPECT_EQ(hero.enemyState, EnemyState::Finished);
  EventManager::ResetInstance();
}

TEST(ElevatorHeroTest, CarriesTheHeroUpAndLetsItWalkOnAtTheTop) {
  EventManager::ResetInstance();
  World world({RW_DATA_DIR});
  // The pieces meet edge to edge. This floor ends at x 0.2, where the cabin begins, and the cabin
  // ends at 1.8, just short of the high floor at 2.0. The cabin is 0.36 thick, so its top is at 0
  // at the start and at 4 at the end, level with the two floors.
  GameObject& low = Place(world, "Low", {-1.65f, -0.5f}, "Ground", "Floor");
  Box(low, {3.7f, 1});
  GameObject& high = Place(world, "High", {3.5f, 1.5f}, "Ground", "Floor");
  Box(high, {3, 5});
  GameObject& start = Place(world, "Start", {1, -0.18f});
  GameObject& end = Place(world, "End", {1, 3.82f});
  GameObject& cabin = Place(world, "Cabin", {1, -0.18f}, "Ground", "Floor");
  cabin.SetActive(false);
  Box(cabin, {1.6f, 0.36f});
  auto& cabinBody = Body(cabin);
  // A kinematic body is not moved by gravity or by the weight of the hero.
  cabinBody.SetBodyType(RigidbodyType2D::Kinematic);
  GameObject& rider = world.CreateObject("Rider", &cabin.transform());
  // Puts the trigger just above the cabin's top, where a hero standing on it overlaps the box.
  rider.transform().SetLocalPosition({0, 0.5f, 0});
  Box(rider, {0.5f, 0.6f}, true);
  auto& elevator = cabin.AddComponent<Elevator>();
  elevator.startPoint = start.transform();
  elevator.endPoint = end.transform();
  elevator.rb2D = cabinBody;
  elevator.waitTime = 0.5f;
  cabin.SetActive(true);
  TargetController& hero = Hero(world, {-2, 0}, {{3.5f, 4.6f}}, false);
  world.Frame(1.0 / 60);
  hero.StartMove();
  // The way from x -2 to the cabin's centre is 3 units, or 1.2 s at a speed of 2.5, which leaves
  // some time to spare.
  RunFor(world, 1.8f);
  ASSERT_TRUE(elevator.triggered);
  EXPECT_TRUE(hero.onElevate);
  // While riding, the hero is a child of the cabin and so moves along with it.
  EXPECT_EQ(hero.transform().parent(), &cabin.transform());
  elevator.StartMove();
  RunFor(world, 1.2f);  // one leg of 1 s up
  EXPECT_FALSE(hero.onElevate);
  // The cabin's top ends at y 4; the lower bound leaves some margin.
  EXPECT_GT(hero.transform().position().y, 3.5f);
  // From x 1 to the waypoint at 3.5 takes about one second at full speed, so two are enough.
  RunFor(world, 2);
  EXPECT_EQ(hero.enemyState, EnemyState::Finished);
  EventManager::ResetInstance();
}

}  // namespace
}  // namespace rw::test
