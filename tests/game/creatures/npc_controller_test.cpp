/*
 * Drives NPCController through small physics worlds built by hand and checks the state it settles
 * in, its rays, its contacts and how it dies. Each test sets the creature's states, tags and
 * patrol points in the lambda given to MakeCreature, lets RunFor or Frame advance simulated time,
 * then reads public fields of the controller. Positions, speeds and run times depend on one
 * another, so changing one of them usually means working out the expected numbers again.
 */
#include <gtest/gtest.h>

#include <glm/common.hpp>

#include "engine/physics/collision_2d.h"
#include "game/gameplay/creatures/food.h"
#include "game/gameplay/creatures/npc_state_patrol.h"
#include "support/creature_scene.h"

namespace rw::test {
namespace {

using FSM::StateType;

// Heading in degrees about the vertical axis: 180 after a turn to the left and 0 after one to the
// right.
float Yaw(const Component& c) { return c.transform().eulerAngles().y; }

TEST(NPCControllerTest, InTheAirItNeitherLooksNorCountsButStillPatrols) {
  World world({RW_DATA_DIR});
  Prey(world, {3, 5});
  GameObject& left = Place(world, "Left", {-10, 5});
  GameObject& right = Place(world, "Right", {10, 5});
  NPCController& npc = MakeCreature<NPCController>(world, {0, 5}, [&](NPCController& c) {
    c.m_npcStates = States({StateType::NPC_STATE_PATROL, StateType::NPC_STATE_ATTACK});
    c.initialState = StateType::NPC_STATE_PATROL;
    c.killTags = {"Player"};
    c.leftPos = left.transform();
    c.rightPos = right.transform();
    c.patrolSpeed = 1;
  });
  // Without gravity it hangs level with the prey and both patrol points, so it never lands and
  // spends the whole second in the air.
  npc.body()->SetGravityScale(0);
  RunFor(world, 1);
  EXPECT_FALSE(npc.onLand);
  EXPECT_EQ(npc.CurrentStateType(), StateType::NPC_STATE_PATROL);  // the prey in line was not seen
  EXPECT_FLOAT_EQ(npc.m_StateManager->currentTime(), 0);
  // One unit per second for one second from x 0 gives x 1, so the patrol moves on although the
  // state clock still reads 0.
  EXPECT_NEAR(npc.transform().position().x, 1, 0.05f);
}

TEST(NPCControllerTest, FoodOnTheRightWinsAndTheLeftRayIsNotCast) {
  World world({RW_DATA_DIR});
  Ground(world, 0, 20);
  // The prey stands as far to the left as the food does to the right, so distance cannot decide
  // between them.
  Prey(world, {-3, 0});
  GameObject& bait = Place(world, "Bait", {3, 0.4f}, "Food", "Food");
  // Kept so that the collider of the last hit can be compared by address.
  auto& baitBox = Box(bait, {0.4f, 0.4f});
  Body(bait, 0);
  bait.AddComponent<Food>();
  NPCController& npc = MakeCreature<NPCController>(world, {0, 0}, [](NPCController& c) {
    c.m_npcStates = States({StateType::NPC_STATE_IDLE, StateType::NPC_STATE_ATTACK, StateType::NPC_STATE_CHASE_FOOD});
    c.killTags = {"Player"};
    c.chaseFood = true;
    c.attackType = Creature::AttackType::Magic;
  });
  RunFor(world, 0.1f);
  EXPECT_EQ(npc.CurrentStateType(), StateType::NPC_STATE_CHASE_FOOD);
  EXPECT_TRUE(npc.seeRight);
  EXPECT_FALSE(npc.seeLeft);
  EXPECT_EQ(npc.rayHit.collider.Get(), &baitBox);  // the last ray cast was the right one
}

TEST(NPCControllerTest, SightIsBlockedByAnythingButItsOwnLayerTheDeadAndRopes) {
  // The blocker stands at x 2, halfway between the creature at 0 and the prey at 4, and only its
  // layer changes from case to case.
  const struct {
    const char* blockerLayer;
    bool seen;
  } cases[] = {{"Default", false}, {"Ground", false}, {"NPC", true}, {"Dead", true}, {"Rope", true}};
  for (const auto& c : cases) {
    World world({RW_DATA_DIR});
    Ground(world, 0, 20);
    GameObject& blocker = Place(world, "Blocker", {2, 0.5f}, c.blockerLayer);
    Box(blocker, {0.3f, 1});
    Prey(world, {4, 0});
    NPCController& npc = MakeCreature<NPCController>(world, {0, 0}, [](NPCController& n) {
      n.m_npcStates = States({StateType::NPC_STATE_IDLE, StateType::NPC_STATE_ATTACK});
      n.killTags = {"Player"};
      n.attackType = Creature::AttackType::Magic;
    });
    RunFor(world, 0.1f);
    // A state other than attack counts as not seen; the layer name tells which case failed.
    EXPECT_EQ(npc.CurrentStateType() == StateType::NPC_STATE_ATTACK, c.seen) << c.blockerLayer;
  }
}

TEST(NPCControllerTest, AShortRangeRunStopsWithinATenthOfTheTarget) {
  World world({RW_DATA_DIR});
  Ground(world, 0, 20);
  // The prey's body is seen through a trigger that the run cannot kill through: its object is
  // not the tagged one.
  GameObject& prey = Place(world, "Prey", {4, 0}, "Player", "Player");
  Body(prey, 0);
  GameObject& shape = world.CreateObject("Shape", &prey.transform());
  shape.layer = prey.layer;
  // An offset of half the height puts the bottom of the box at the prey's feet: 0.6 - 1.2 / 2 = 0.
  Box(shape, {0.4f, 1.2f}, true).SetOffset({0, 0.6f});
  Victim& victim = shape.AddComponent<Victim>();
  NPCController& npc = MakeCreature<NPCController>(world, {0, 0}, [](NPCController& c) {
    c.m_npcStates = States({StateType::NPC_STATE_IDLE, StateType::NPC_STATE_ATTACK});
    c.killTags = {"Player"};
    c.moveSpeed = 2;
  });
  // Four units at speed 2 take about 2 s, which leaves about a second to come to rest.
  RunFor(world, 3);
  EXPECT_EQ(npc.CurrentStateType(), StateType::NPC_STATE_ATTACK);
  EXPECT_NEAR(npc.transform().position().x, 4, 0.1f);
  // The second run must leave x unchanged, so a creature that swings back and forth around the
  // target fails even inside the 0.1 tolerance.
  const float stopped = npc.transform().position().x;
  RunFor(world, 1);
  EXPECT_FLOAT_EQ(npc.transform().position().x, stopped);
  EXPECT_EQ(victim.kills, 0);
}

TEST(NPCControllerTest, ALongRangeThrowerWaitsOutItsRefreshThenGoesBack) {
  World world({RW_DATA_DIR});
  Ground(world, 0, 40);
  // Filled inside the lambda so that the loop below can watch the weapon after the creature is
  // built.
  Ref<GameObject> hand;
  GameObject& left = Place(world, "Left", {-10, 0});
  GameObject& right = Place(world, "Right", {10, 0});
  Victim& prey = Prey(world, {6, 0});
  NPCController& npc = MakeCreature<NPCController>(world, {0, 0}, [&](NPCController& c) {
    c.m_npcStates = States({StateType::NPC_STATE_PATROL, StateType::NPC_STATE_ATTACK});
    c.initialState = StateType::NPC_STATE_PATROL;
    c.killTags = {"Player"};
    c.attackType = Creature::AttackType::LongRange;
    c.weaponRefreshTime = 2;
    c.throwPrefab = "templates/creatures/Axe";
    c.leftPos = left.transform();
    c.rightPos = right.transform();
    // With no patrol speed, patrolling does not change the distance to the prey.
    c.patrolSpeed = 0;
    GameObject& weapon = world.CreateObject("Weapon", &c.transform());
    c.throwWeapon = weapon;
    hand = weapon;
  });
  std::vector<double> throws;
  double returned = -1;
  StateType last = npc.CurrentStateType();
  for (int frame = 0; frame < 60 * 7; ++frame) {
    world.Frame(1.0 / 60);
    // Throws are found by polling: the first once lastAttackTime rises above 0, a later one when
    // it differs from the last value stored.
    if (throws.empty() ? npc.lastAttackTime > 0 : npc.lastAttackTime != throws.back())
      throws.push_back(npc.lastAttackTime);
    // Stores only the first change from attack back to patrol after a throw, which is why last
    // holds the state of the previous frame.
    if (!throws.empty() && returned < 0 && last == StateType::NPC_STATE_ATTACK &&
        npc.CurrentStateType() == StateType::NPC_STATE_PATROL)
      returned = world.time().time;
    last = npc.CurrentStateType();
    // Stops 0.05 s short of the 2 s refresh, about three frames, to leave room for the weapon's
    // return: after a throw at 2.1 it must stay hidden until 4.05.
    if (!throws.empty() && world.time().time < throws.back() + 1.95) {
      EXPECT_FALSE(hand->activeSelf()) << "the hand is empty after a throw, t=" << world.time().time;
    }
  }
  EXPECT_GE(prey.kills, 1);  // the axe flies and kills
  ASSERT_GE(throws.size(), 2u);  // the struck prey, floating free, is knocked out of range in the end
  EXPECT_GT(throws[0], 2);
  for (size_t i = 1; i < throws.size(); ++i) EXPECT_GT(throws[i] - throws[i - 1], 2);
  // If the creature never went back, returned is still -1 and the difference is negative, so this
  // fails as well.
  EXPECT_NEAR(returned - throws[0], 2.5, 0.05);
}

TEST(NPCControllerTest, EatingByContactLeavesTheFoodAlone) {
  World world({RW_DATA_DIR});
  Ground(world, 0, 20);
  GameObject& bait = Place(world, "Bait", {1.5f, 0.2f}, "Food", "Food");
  Box(bait, {0.4f, 0.4f});
  Body(bait);
  bait.AddComponent<Food>();
  GameObject& left = Place(world, "Left", {-10, 0});
  GameObject& right = Place(world, "Right", {10, 0});
  NPCController& npc = MakeCreature<NPCController>(world, {0, 0}, [&](NPCController& c) {
    // No chase state is configured, so the eat state has to come from walking into the food: 1.5
    // units at speed 2 take less than a second.
    c.m_npcStates = States({StateType::NPC_STATE_PATROL, StateType::NPC_STATE_EAT});
    c.initialState = StateType::NPC_STATE_PATROL;
    c.leftPos = left.transform();
    c.rightPos = right.transform();
    c.patrolSpeed = 2;
    c.IgnoreTag = {"Floor"};
  });
  RunFor(world, 2);
  EXPECT_EQ(npc.CurrentStateType(), StateType::NPC_STATE_EAT);
  EXPECT_TRUE(npc.isEatFood);
  EXPECT_EQ(bait.tag, "Food");
  EXPECT_EQ(bait.layer, LayerMask::NameToLayer(world, "Food"));
}

TEST(NPCControllerTest, OnlyACreatureWithADeadStateCanBeKilled) {
  for (bool withDead : {false, true}) {
    World world({RW_DATA_DIR});
    Ground(world, 0, 20);
    NPCController& npc = MakeCreature<NPCController>(world, {0, 0}, [&](NPCController& c) {
      c.m_npcStates = withDead ? States({StateType::NPC_STATE_IDLE, StateType::NPC_STATE_DEAD})
                               : States({StateType::NPC_STATE_IDLE});
    });
    RunFor(world, 0.1f);
    npc.Kill();
    RunFor(world, 0.1f);
    EXPECT_EQ(npc.isAlive, !withDead);
    EXPECT_EQ(npc.CurrentStateType(), withDead ? StateType::NPC_STATE_DEAD : StateType::NPC_STATE_IDLE);
    EXPECT_EQ(npc.gameObject().tag, withDead ? "Dead" : "Wolf");
    // The RayPoint child must change layer along with the death of its creature; without a dead
    // state it stays on Default.
    EXPECT_EQ(npc.transform().Find("RayPoint")->gameObject().layer,
              LayerMask::NameToLayer(world, withDead ? "Dead" : "Default"));
  }
}

TEST(NPCControllerTest, ContactTurnsCoolDownForHalfASecondAndIgnoredTagsNeverTurn) {
  World world({RW_DATA_DIR});
  Ground(world, 0, 40);
  GameObject& left = Place(world, "Left", {-10, 0});
  GameObject& right = Place(world, "Right", {10, 0});
  GameObject& wall = Place(world, "Wall", {5, 0});
  GameObject& rock = Place(world, "Rock", {5, 0}, "Default", "Obstacle");
  NPCController& npc = MakeCreature<NPCController>(world, {0, 0}, [&](NPCController& c) {
    c.m_npcStates = States({StateType::NPC_STATE_PATROL});
    c.initialState = StateType::NPC_STATE_PATROL;
    c.leftPos = left.transform();
    c.rightPos = right.transform();
    c.patrolSpeed = 0;
    c.IgnoreTag = {"Obstacle"};
  });
  // A cast to a reference throws std::bad_cast if another state is current, so the test fails here
  // and never reads a wrong object.
  auto& patrol = dynamic_cast<NPCStatePatrol&>(*npc.m_StateManager->GetCurrentState());
  Collision2D hitWall, hitRock;
  hitWall.gameObject = wall;
  hitRock.gameObject = rock;
  RunFor(world, 0.1f);
  // Contacts are delivered by direct calls, which fixes their timing; at patrol speed 0 the
  // creature does not walk into the wall itself.
  npc.OnCollisionEnter2D(hitWall);
  RunFor(world, 0.3f);
  EXPECT_NEAR(Yaw(npc), 180, 0.5f);
  npc.OnCollisionEnter2D(hitWall);  // 0.3 s after the first: cooling down
  // A second turn would have set the direction back to 1.
  EXPECT_EQ(patrol.patrolDir.x, -1);
  // 0.3 + 0.25 = 0.55 s since the first turn, just past the half second.
  RunFor(world, 0.25f);
  // Tried once the cool-down has run out, so the tag alone explains the unchanged direction; the
  // wall contact that follows proves a turn was possible.
  npc.OnCollisionEnter2D(hitRock);
  EXPECT_EQ(patrol.patrolDir.x, -1);
  npc.OnCollisionEnter2D(hitWall);  // past the cool-down
  EXPECT_EQ(patrol.patrolDir.x, 1);
  RunFor(world, 0.3f);
  EXPECT_NEAR(Yaw(npc), 0, 0.5f);
}

}  // namespace
}  // namespace rw::test
