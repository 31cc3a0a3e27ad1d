/*
 * Builds a small scene around one trap at a time, lets physics run for a fixed time and then reads
 * kill counts, flags and body types. Victims count their kills, so the tests can tell a trap that
 * strikes once from one that strikes on each contact. The positions are chosen so that the shapes
 * meet, or miss, by known distances, and moving an object usually means reworking the times as
 * well. Traps that read their fields on waking are assembled on an inactive object.
 */
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/hinge_joint_2d.h"
#include "game/audio/sound_manager.h"
#include "game/gameplay/traps/danger.h"
#include "game/gameplay/traps/droppable_knife.h"
#include "game/gameplay/traps/falling_trap.h"
#include "game/gameplay/traps/guilhotina.h"
#include "game/gameplay/traps/killer.h"
#include "game/gameplay/traps/move_loop.h"
#include "game/gameplay/traps/rolling_stone.h"
#include "game/gameplay/traps/saw.h"
#include "game/gameplay/traps/steel_trap.h"
#include "support/scene.h"
#include "support/victim.h"

namespace rw::test {
namespace {

TEST(KillerTrap, KillsEveryBumpButOnlyTheFirstTriggerEntry) {
  World world({RW_DATA_DIR});
  GameObject& block = Place(world, "Killer", {0, 0});
  Box(block, {4, 1});
  block.AddComponent<Killer>();
  Victim* bouncer = nullptr;
  {
    GameObject& go = Place(world, "Bouncer", {0, 1.5f});
    // The bounciness lifts the body off the block after a landing, so several separate contacts
    // happen within the 3 seconds.
    Box(go, {0.5f, 0.5f}).SetBounciness(0.8f);
    Body(go);
    bouncer = &go.AddComponent<Victim>();
  }
  RunFor(world, 3);
  EXPECT_GE(bouncer->kills, 2);  // every landing of the bounce is a new contact

  GameObject& gate = Place(world, "KillerGate", {10, 0});
  Box(gate, {4, 1}, true);
  gate.AddComponent<Killer>();
  Victim* first = nullptr;
  Victim* second = nullptr;
  // Both bodies start at the same height above the gate, which spans x 8 to 12, and they are 0.5
  // apart, so they do not touch each other.
  for (auto [name, x, out] : {std::tuple{"First", 9.5f, &first}, std::tuple{"Second", 10.5f, &second}}) {
    GameObject& go = Place(world, name, {x, 2});
    Box(go, {0.5f, 0.5f});
    Body(go);
    *out = &go.AddComponent<Victim>();
  }
  RunFor(world, 2);
  // The sum is checked because the two arrive together and either may be the one that is killed.
  // The first entry spends the gate.
  EXPECT_EQ(first->kills + second->kills, 1);
}

// Two killers fall 0.75 units onto the same floor. One is removed on landing; the other stays a
// live collider for about a second and then turns kinematic with its collider off.
TEST(KillerTrap, OnTheFloorIsDestroyedOrFreezesASecondLater) {
  World world({RW_DATA_DIR});
  GameObject& floor = Place(world, "Floor", {0, 0}, "Ground", "Floor");
  Box(floor, {20, 1});
  auto drop = [&](const char* name, float x, bool destroy) -> GameObject& {
    GameObject& go = Place(world, name, {x, 1.5f});
    Box(go, {0.5f, 0.5f});
    Body(go);
    auto& killer = go.AddComponent<Killer>();
    killer.deactivateOnGround = true;
    killer.destroyOnGround = destroy;
    killer.disableCollisionOnGround = !destroy;
    return go;
  };
  // A Ref tests false once its object is destroyed, so it can be asked afterwards. A plain
  // reference is enough for the frozen one, which survives.
  Ref<GameObject> destroyed(drop("Destroyed", -3, true));
  GameObject& frozen = drop("Frozen", 3, false);
  RunFor(world, 0.8f);
  EXPECT_FALSE(destroyed);
  // At 0.8 seconds the body has landed but its delay is still running, so the collider must still
  // be on.
  EXPECT_TRUE(frozen.GetComponent<BoxCollider2D>()->enabled());
  RunFor(world, 1);
  EXPECT_FALSE(frozen.GetComponent<BoxCollider2D>()->enabled());
  EXPECT_TRUE(frozen.GetComponent<Rigidbody2D>()->isKinematic());
}

// A kill needs a shape that fits the mode: a trigger shape for Trigger, a solid one for Collider,
// either for Both.
TEST(DangerTrap, ModeChoosesTriggerOrContact) {
  struct Case {
    Danger::Mode mode;
    bool triggerShape;
    int kills;
  };
  const Case cases[] = {{Danger::Mode::Trigger, false, 0}, {Danger::Mode::Trigger, true, 1},
                        {Danger::Mode::Collider, true, 0}, {Danger::Mode::Collider, false, 1},
                        {Danger::Mode::Both, true, 1},     {Danger::Mode::Both, false, 1}};
  for (const Case& c : cases) {
    World world({RW_DATA_DIR});
    GameObject& spikes = Place(world, "Spikes", {0, 0});
    Box(spikes, {2, 0.5f}, c.triggerShape);
    spikes.AddComponent<Danger>().mode = c.mode;
    // Catches the victim when the spikes are a trigger and let it through. It comes to rest from y
    // -0.5 to -0.1, still overlapping the spikes, so there is a single entry and the count stays
    // at 1.
    GameObject& floor = Place(world, "Floor", {0, -1});
    Box(floor, {4, 1});
    GameObject& go = Place(world, "Victim", {0, 1});
    Box(go, {0.4f, 0.4f});
    Body(go);
    auto& victim = go.AddComponent<Victim>();
    RunFor(world, 1);
    EXPECT_EQ(victim.kills, c.kills) << "mode " << static_cast<int>(c.mode) << " trigger " << c.triggerShape;
  }
}

// The wolf has no killable component, so the trap swaps its pictures but isTrigger stays false.
// The player who comes next is killed, and that sets it.
TEST(SteelTrapTest, SnapsOnWhatItCannotKillAndStaysReady) {
  World world({RW_DATA_DIR});
  GameObject& trap = Place(world, "SteelTrap", {0, 0});
  // Being a trigger, the trap lets the wolf fall on through, so it is out of the way when the
  // player arrives.
  Box(trap, {1, 0.5f}, true);
  GameObject& open = world.CreateObject("Open", &trap.transform());
  GameObject& shut = world.CreateObject("Shut", &trap.transform());
  shut.SetActive(false);
  auto& steel = trap.AddComponent<SteelTrap>();
  steel.onImage = open;
  steel.offImage = shut;

  GameObject& wolf = Place(world, "Wolf", {0, 1}, "Default", "Wolf");
  Box(wolf, {0.3f, 0.3f});
  Body(wolf);
  RunFor(world, 1.5f);
  EXPECT_FALSE(open.activeSelf());
  EXPECT_TRUE(shut.activeSelf());
  EXPECT_FALSE(steel.isTrigger);

  GameObject& hero = Place(world, "Player", {0, 1}, "Player", "Player");
  Box(hero, {0.3f, 0.3f});
  Body(hero);
  auto& victim = hero.AddComponent<Victim>();
  RunFor(world, 1.5f);
  EXPECT_EQ(victim.kills, 1);
  EXPECT_TRUE(steel.isTrigger);
}

// Both variants set isCloseCollision after touching the floor, but only with isCollision does that
// stop the killing.
TEST(FallingTrapTest, AfterTheFloorOnlyAnIsCollisionTrapTurnsHarmless) {
  for (bool isCollision : {true, false}) {
    World world({RW_DATA_DIR});
    GameObject& floor = Place(world, "Floor", {0, 0}, "Ground", "Floor");
    Box(floor, {20, 1});
    GameObject& load = Place(world, "Load", {0, 1.5f});
    Box(load, {1, 1});
    Body(load);
    auto& trap = load.AddComponent<FallingTrap>();
    trap.isCollision = isCollision;
    trap.killTags = {"Wolf"};
    RunFor(world, 1);
    ASSERT_TRUE(trap.isCloseCollision);
    // Dropped onto the load after it has come to rest, with a tag the trap is set to kill, so a
    // count of 0 can come only from the trap having turned harmless.
    GameObject& wolf = Place(world, "Wolf", {0, 3}, "Default", "Wolf");
    Box(wolf, {0.3f, 0.3f});
    Body(wolf);
    auto& victim = wolf.AddComponent<Victim>();
    RunFor(world, 1);
    EXPECT_EQ(victim.kills, isCollision ? 0 : 1) << "isCollision " << isCollision;
  }
}

// A kinematic knife hanging at `position` that drops on the player layer; wakes it last so its
// rays are placed from the authored fields.
DroppableKnife& HangKnife(World& world, glm::vec2 position, glm::vec2 size) {
  GameObject& knifeGo = Place(world, "Knife", position, "Default");
  // Kept inactive while the parts are added, and returned that way. The caller sets any remaining
  // fields and must then activate it, or the knife does nothing.
  knifeGo.SetActive(false);
  auto& box = Box(knifeGo, size, true);
  auto& body = Body(knifeGo);
  body.SetBodyType(RigidbodyType2D::Kinematic);
  auto& knife = knifeGo.AddComponent<DroppableKnife>();
  knife.knifeRB = body;
  knife.trigger = box;
  knife.targetMask.value = LayerMask::GetMask(world, {"Player"});
  knife.killTags = {"Player"};
  return knife;
}

// The knife is 2 wide, so its edges are at x -1 and 1. With onlyMiddle a victim at 1 is ignored;
// without it both edges count, and 1.5 is outside.
TEST(DroppableKnifeTest, OnlyMiddleDropsOnlyForAVictimBelowItsCentre) {
  struct Case {
    bool onlyMiddle;
    float victimX;
    bool drops;
  };
  const Case cases[] = {{true, 1, false}, {true, 0, true}, {false, 1, true}, {false, -1, true},
                        {false, 1.5f, false}};
  for (const Case& c : cases) {
    World world({RW_DATA_DIR});
    // Provides the manager that the drop sound goes through, and the clip to compare with below.
    auto& sounds = *Assets::Of(world).Instantiate("audio/SoundManager").GetComponent<SoundManager>();
    GameObject& ground = Place(world, "Ground", {0, 0}, "Ground", "Floor");
    Box(ground, {10, 1});
    GameObject& target = Place(world, "Player", {c.victimX, 0.75f}, "Player", "Player");
    Box(target, {0.1f, 0.5f});
    target.AddComponent<Victim>();
    auto& knife = HangKnife(world, {0, 5}, {2, 0.5f});
    auto& body = *knife.knifeRB;
    knife.isOnlyMiddle = c.onlyMiddle;
    knife.gameObject().SetActive(true);
    RunFor(world, 0.2f);
    EXPECT_EQ(knife.hasDrop, c.drops) << "onlyMiddle " << c.onlyMiddle << " x " << c.victimX;
    EXPECT_EQ(body.bodyType() == RigidbodyType2D::Dynamic, c.drops);
    // Adds one for each source playing the drop clip, so a sound started twice would show as 2.
    int drops = 0;
    for (AudioSource* source : world.FindObjectsOfType<AudioSource>())
      drops += source->isPlaying() && source->clip == sounds.knifeDropSound;
    EXPECT_EQ(drops, c.drops ? 1 : 0);
  }
}

TEST(DroppableKnifeTest, AFallingKnifeKillsWhatItMeetsAndRestsOnTheGround) {
  World world({RW_DATA_DIR});
  GameObject& ground = Place(world, "Ground", {0, 0}, "Ground", "Floor");
  Box(ground, {10, 1});
  GameObject& target = Place(world, "Player", {0, 0.75f}, "Player", "Player");
  Box(target, {0.3f, 0.5f});
  auto& victim = target.AddComponent<Victim>();
  auto& knife = HangKnife(world, {0, 4}, {1, 0.5f});
  knife.gameObject().SetActive(true);
  RunFor(world, 2);
  EXPECT_TRUE(knife.hasDrop);
  EXPECT_GE(victim.kills, 1);
  // Spent, it rests with its tip on the ground top (y 0.5) instead of sinking through it.
  RunFor(world, 2);
  Rigidbody2D& body = *knife.knifeRB;
  EXPECT_EQ(body.bodyType(), RigidbodyType2D::Kinematic);
  // The ground top is at 0.5 and half the knife's height is 0.25, which puts the resting centre at
  // 0.75.
  EXPECT_NEAR(body.position().y, 0.75f, 0.15f);
  EXPECT_EQ(body.velocity(), glm::vec2(0));
}

// Contact alone is not enough; the stone's own motion decides. In the last two rows the victim
// closes the gap of 0.5 itself, against a stone that is at rest or moving away, and must survive.
TEST(RollingStoneTest, KillsOnlyWhenMovingFastEnoughTowardsTheVictim) {
  struct Case {
    const char* what;
    glm::vec2 stoneVelocity;
    glm::vec2 victimVelocity;
    int kills;
  };
  const Case cases[] = {
      {"fast towards", {2, 0}, {0, 0}, 1},
      {"squared speed 0.02", {0.1414213f, 0}, {0, 0}, 0},
      {"at rest, hit by the victim", {0, 0}, {-2, 0}, 0},
      {"moving away, caught up from behind", {-0.5f, 0}, {-3, 0}, 0},
  };
  for (const Case& c : cases) {
    World world({RW_DATA_DIR});
    GameObject& stoneGo = Place(world, "Stone", {0, 0});
    stoneGo.AddComponent<CircleCollider2D>().SetRadius(0.5f);
    // Without gravity the bodies keep the velocities given below until they meet.
    auto& stone = Body(stoneGo, 0);
    // Forty times the victim's mass, so the collision changes the stone's motion very little.
    stone.SetMass(20);
    stoneGo.AddComponent<RollingStone>();
    GameObject& target = Place(world, "Victim", {1.2f, 0});
    Box(target, {0.4f, 0.4f});
    auto& victimBody = Body(target, 0);
    victimBody.SetMass(0.5f);
    auto& victim = target.AddComponent<Victim>();
    stone.SetVelocity(c.stoneVelocity);
    victimBody.SetVelocity(c.victimVelocity);
    RunFor(world, 3);
    EXPECT_EQ(victim.kills, c.kills) << c.what;
  }
}

// The blade is 1 wide with edges at x -0.5 and 0.5, and the target is 0.1 wide. A target at either
// edge releases it, while one at 0 stands between the edges and one at 0.7 is past them.
TEST(GuilhotinaTest, ReleasesForAnythingBelowEitherEdge) {
  struct Case {
    float x;
    bool falls;
  };
  for (const Case& c : {Case{-0.5f, true}, Case{0.5f, true}, Case{0, false}, Case{0.7f, false}}) {
    World world({RW_DATA_DIR});
    GameObject& frame = Place(world, "Guillotine", {0, 6});
    GameObject& blade = Place(world, "Blade", {0, 5}, "Default");
    Box(blade, {1, 0.3f});
    auto& bladeBody = Body(blade);
    bladeBody.SetBodyType(RigidbodyType2D::Kinematic);
    GameObject& target = Place(world, "Target", {c.x, 0}, "Player");
    Box(target, {0.1f, 0.5f});
    auto& g = frame.AddComponent<Guilhotina>();
    g.knife = bladeBody;
    g.targetMask.value = LayerMask::GetMask(world, {"Player"});
    RunFor(world, 0.1f);
    EXPECT_EQ(g.seeTarget, c.falls) << "x " << c.x;
    EXPECT_EQ(!g.active, c.falls);
    // Release shows in three ways that must agree: seeTarget is set, active is cleared and the
    // blade stops being kinematic.
    EXPECT_EQ(bladeBody.isKinematic(), !c.falls);
  }
}

TEST(SawTest, RunsItsLoopOnceAHingeLosesItsBody) {
  World world({RW_DATA_DIR});
  GameObject& holder = Place(world, "Holder", {0, 3});
  Box(holder, {0.2f, 0.2f});
  auto& holderBody = Body(holder, 0);
  GameObject& far = Place(world, "Far", {-5, 0});
  GameObject& saw = Place(world, "Saw", {0, 2});
  saw.SetActive(false);
  Body(saw).SetBodyType(RigidbodyType2D::Kinematic);
  auto& loop = saw.AddComponent<MoveLoop>();
  // The loop may move and has a target but is switched off, so motion later in the test shows that
  // the saw enabled it.
  loop.SetEnabled(false);
  loop.canMove = true;
  loop.speed = 2;
  loop.points = {far.transform()};
  saw.AddComponent<Saw>().Link = saw;
  saw.SetActive(true);
  saw.AddComponent<HingeJoint2D>().SetConnectedBody(&holderBody);  // tied after the saw woke, as a rope does
  RunFor(world, 0.5f);
  EXPECT_FALSE(loop.enabled());
  EXPECT_EQ(saw.transform().position().x, 0);
  // Destroying the holder takes the connected body away from the hinge, which is the event the saw
  // waits for.
  world.Destroy(holder);
  RunFor(world, 0.5f);
  EXPECT_TRUE(loop.enabled());
  // Half a second at speed 2 covers at most 1 unit towards x -5, and asking for half of that
  // leaves room for a late start.
  EXPECT_LT(saw.transform().position().x, -0.5f);
}

}  // namespace
}  // namespace rw::test
