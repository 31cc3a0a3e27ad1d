/*
 * Puts hunting creatures into small physics scenes with prey, food and walls, and checks what they
 * chase, whom they kill and how they stop. Creatures get their fields in a setup callback or
 * between BeginLoad and EndLoad, then RunFor lets sensing and movement work. Bear strikes are
 * fired by hand through the relay, which separates storing a victim from killing it.
 */
#include <gtest/gtest.h>

#include "engine/physics/capsule_collider_2d.h"
#include "game/gameplay/creatures/attack_animator_event.h"
#include "game/gameplay/creatures/bear.h"
#include "game/gameplay/creatures/food.h"
#include "game/gameplay/creatures/monster.h"
#include "game/gameplay/creatures/npc_attack.h"
#include "support/creature_scene.h"

namespace rw::test {
namespace {

TEST(NPCAttackTest, WithPreyOnBothSidesItEndsFacingAndRunningLeft) {
  World world({RW_DATA_DIR});
  Ground(world, 0, 20);
  // Both prey stand 3 units away, so distance cannot decide the side. The checks pin down the
  // outcome: direction (-1, 0) and a yaw of 180, which faces left.
  Prey(world, {3, 0});
  Prey(world, {-3, 0});
  NPCAttack& npc = MakeCreature<NPCAttack>(world, {0, 0}, [](NPCAttack& c) {
    c.killTags = {"Player"};
    c.moveSpeed = 2;
  });
  RunFor(world, 0.25f);
  EXPECT_TRUE(npc.seeTarget);
  EXPECT_EQ(npc.moveDir, glm::vec2(-1, 0));
  EXPECT_NEAR(npc.transform().eulerAngles().y, 180, 0.5f);
  EXPECT_LT(npc.transform().position().x, -0.3f);
}

TEST(NPCAttackTest, DiesOnTheDeadLayerAndEatsFoodForGood) {
  World world({RW_DATA_DIR});
  Ground(world, 0, 20);
  GameObject& bait = Place(world, "Bait", {2, 0.3f}, "Food", "Food");
  Box(bait, {0.6f, 0.6f});
  Body(bait);
  bait.AddComponent<Food>();
  NPCAttack& eater = MakeCreature<NPCAttack>(world, {0, 0}, [](NPCAttack& c) {
    c.chaseFood = true;
    c.moveSpeed = 3;
  });
  // At speed 3 the eater could cover 4.5 units in this time, and the bait lies 2 away.
  RunFor(world, 1.5f);
  EXPECT_TRUE(eater.isEatFood);
  EXPECT_EQ(bait.tag, "Dead");  // eaten food is killed and out of sight
  eater.Kill();
  // Killing it twice checks that a repeated call leaves it dead and on the Dead layer.
  eater.Kill();
  EXPECT_FALSE(eater.isAlive);
  EXPECT_EQ(eater.gameObject().layer, LayerMask::NameToLayer(world, "Dead"));
}

// The relay is created inside the setup callback and handed out through the pointer, so callers
// can trigger the strike themselves without an attack clip.
Bear& MakeBear(World& world, glm::vec2 at, AttackAnimatorEvent** relay) {
  return MakeCreature<Bear>(
      world, at,
      [&](Bear& b) {
        b.killTags = {"Player"};
        b.moveSpeed = 2;
        GameObject& model = world.CreateObject("Model", &b.transform());
        *relay = &model.AddComponent<AttackAnimatorEvent>();
        b.test = *relay;
      },
      "Bear");
}

TEST(BearTest, OverAGapItStillCountsAsLandedAndHunts) {
  World world({RW_DATA_DIR});
  Prey(world, {4, 5});
  AttackAnimatorEvent* relay = nullptr;
  Bear& bear = MakeBear(world, {0, 5}, &relay);
  // There is no ground in this scene; without gravity the bear hangs at height 5 and must still
  // report a landing.
  bear.body()->SetGravityScale(0);
  RunFor(world, 0.5f);
  EXPECT_TRUE(bear.CheckLanding());
  EXPECT_TRUE(bear.seeTarget);
  EXPECT_GT(bear.transform().position().x, 0.5f);
  bear.Kill();  // a dead bear is kinematic: it must not glide on towards its target
  const float fell = bear.transform().position().x;
  RunFor(world, 0.3f);
  EXPECT_FLOAT_EQ(bear.transform().position().x, fell);
  EXPECT_TRUE(bear.body()->isKinematic());
}

TEST(BearTest, AStoredVictimDiesAtTheStrikeOncePerEntryEvenAfterLeaving) {
  World world({RW_DATA_DIR});
  Ground(world, 0, 20);
  Victim& prey = Prey(world, {0.2f, 0}, true);
  AttackAnimatorEvent* relay = nullptr;
  Bear& bear = MakeBear(world, {0, 0}, &relay);
  Rigidbody2D& preyBody = *prey.GetComponent<Rigidbody2D>();
  RunFor(world, 0.1f);  // first entry
  // Moving the body away and back makes it leave and enter the bear's reach again. Each entry
  // stores the victim once more, so the single strike below calls its kill twice, though the prey
  // is far off by then.
  preyBody.SetPosition({8, 0});
  RunFor(world, 0.1f);
  preyBody.SetPosition({0.2f, 0});
  RunFor(world, 0.1f);  // second entry
  preyBody.SetPosition({8, 0});
  RunFor(world, 0.1f);
  EXPECT_EQ(prey.kills, 0);  // nothing before the strike
  relay->AttackEvent();
  EXPECT_EQ(prey.kills, 2);
  EXPECT_FALSE(bear.seeTarget);
}

TEST(MonsterTest, ChargesTheHeroInSightAndKeepsSlidingOutOfIt) {
  World world({RW_DATA_DIR});
  // The speed and components are set before the load ends, so the monster begins with its final
  // values.
  world.BeginLoad();
  GameObject& go = Place(world, "Monster", {0, 0}, "Monster");
  go.AddComponent<CapsuleCollider2D>();
  Body(go, 0);
  Monster& monster = go.AddComponent<Monster>();
  monster.moveSpeed = 3;
  world.EndLoad();
  Victim& hero = Prey(world, {8, -0.5f});
  GameObject& wall = Place(world, "Wall", {4, 0});
  Box(wall, {0.2f, 3});
  RunFor(world, 0.2f);
  EXPECT_EQ(go.GetComponent<Rigidbody2D>()->velocity(), glm::vec2(0, 0));  // behind the wall
  // With the wall gone the hero at x = 8 comes into view and the charge begins at the full speed
  // of 3.
  world.Destroy(wall);
  RunFor(world, 0.2f);
  EXPECT_NEAR(go.GetComponent<Rigidbody2D>()->velocity().x, 3, 1e-3);
  EXPECT_NEAR(go.transform().eulerAngles().y, 120, 0.5f);
  // The screen cuts the line of sight again, yet the speed stays 3: a charge once begun does not
  // need the hero in view.
  GameObject& screen = Place(world, "Screen", {3, 0});
  Box(screen, {0.2f, 3}, true);
  RunFor(world, 0.3f);
  EXPECT_NEAR(go.GetComponent<Rigidbody2D>()->velocity().x, 3, 1e-3);
  EXPECT_EQ(hero.kills, 0);
  // Another 3 s at speed 3 is 9 units, more than enough to reach the hero, who is killed once.
  RunFor(world, 3);
  EXPECT_EQ(hero.kills, 1);
  EXPECT_TRUE(monster.isKill);
}

}  // namespace
}  // namespace rw::test
