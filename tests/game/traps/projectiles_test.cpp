/*
 * Covers things that explode, fly, break, are thrown or make noise on landing. The bomb, board and
 * weapon tests place their objects directly, while the canon and stone tests use scene structs
 * that hold the World together with pointers into it. Many checks count changes from frame to
 * frame, because bombs and sounds come and go and a total at the end would miss some. Objects that
 * may be destroyed are watched through a Ref.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/audio/sound_manager.h"
#include "game/gameplay/hero/spine_body.h"
#include "game/gameplay/traps/bomb.h"
#include "game/gameplay/traps/breakable.h"
#include "game/gameplay/traps/canon.h"
#include "game/gameplay/traps/deactive_on_ground.h"
#include "game/gameplay/traps/fly_weapon.h"
#include "game/gameplay/traps/parent.h"
#include "game/gameplay/traps/stone_sound_controller.h"
#include "support/scene.h"
#include "support/victim.h"

namespace rw::test {
namespace {

// Without a body the bomb hangs where it is placed, so a blast can be tested without it landing on
// anything.
Bomb& PlaceBomb(World& world, const char* name, glm::vec2 at, bool falls = false) {
  GameObject& go = Place(world, name, at, "Default", "Bomb");
  go.AddComponent<CircleCollider2D>().SetRadius(0.3f);
  if (falls) Body(go);
  return go.AddComponent<Bomb>();
}

// Near stands 2.5 from the first bomb but 1.5 from the second, so its death shows that the blast
// was passed on. The fuse runs between 0.25 and 0.35 seconds: at the first check nothing more has
// happened, at the second both results are in.
TEST(Bomb, ABlastKillsWhatIsInRangeAndChainsToTheNextBombAfterItsFuse) {
  World world({RW_DATA_DIR});
  Bomb& first = PlaceBomb(world, "First", {0, 0});
  Ref<GameObject> second(PlaceBomb(world, "Second", {1, 0}).gameObject());
  GameObject& near = Place(world, "Near", {2.5f, 0});  // in the second blast only
  Box(near, {0.5f, 0.5f});
  auto& victim = near.AddComponent<Victim>();
  world.Frame(1.0 / 60);
  first.Explode();
  RunFor(world, 0.25f);
  EXPECT_TRUE(second) << "the fuse is still burning";
  EXPECT_EQ(victim.kills, 0);
  RunFor(world, 0.1f);
  EXPECT_FALSE(second);
  EXPECT_EQ(victim.kills, 1);
}

// A floor sets the bomb off only when isColliderFloor is on. An untagged surface does so with the
// flag off, and a chain does not even with it on.
TEST(Bomb, WhatItLandsOnDecidesWhetherItGoesOff) {
  struct Case {
    const char* tag;
    bool colliderFloor;
    bool explodes;
  } cases[] = {{"Chain", true, false}, {"Floor", false, false}, {"Floor", true, true}, {"Untagged", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + (c.colliderFloor ? " floor detonates" : ""));
    World world({RW_DATA_DIR});
    GameObject& ground = Place(world, "Ground", {0, 0}, "Ground", c.tag);
    Box(ground, {4, 0.4f});
    Bomb& bomb = PlaceBomb(world, "Bomb", {0, 1}, true);
    bomb.isColliderFloor = c.colliderFloor;
    // The bomb may destroy itself during the run, so it is the Ref that gets asked afterwards, not
    // the reference.
    Ref<GameObject> ref(bomb.gameObject());
    RunFor(world, 1.5f);
    EXPECT_EQ(!ref, c.explodes);
  }
}

TEST(Breakable, BreaksInTwoWhenABombOrObstacleReachesIt) {
  for (const char* tag : {"Bomb", "Obstacle", "Untagged"}) {
    SCOPED_TRACE(tag);
    World world({RW_DATA_DIR});
    GameObject& board = Place(world, "Board", {0, 0});
    Box(board, {2, 0.3f}, true);
    auto& breakable = board.AddComponent<Breakable>();
    Rigidbody2D* halves[2];
    for (int i = 0; i < 2; ++i) {
      GameObject& half = Place(world, i ? "Right" : "Left", {i ? 0.5f : -0.5f, -2});
      Box(half, {1, 0.3f});
      halves[i] = &Body(half);
      // The halves start kinematic, so finding them dynamic afterwards means the board let them
      // go.
      halves[i]->SetBodyType(RigidbodyType2D::Kinematic);
    }
    breakable.leftBoard = &halves[0]->gameObject();
    breakable.rightBoard = &halves[1]->gameObject();
    GameObject& load = Place(world, "Load", {0, 1}, "Default", tag);
    Box(load, {0.4f, 0.4f});
    Body(load);
    RunFor(world, 0.6f);
    const bool breaks = std::string(tag) != "Untagged";
    for (Rigidbody2D* half : halves) EXPECT_EQ(half->bodyType() == RigidbodyType2D::Dynamic, breaks);
  }
}

// An arrow flying right at a killable block, with or without a node to stick to.
TEST(FlyWeapon, KillsItsFirstVictimAndSticksIntoItsBodyNode) {
  for (bool node : {false, true}) {
    SCOPED_TRACE(node ? "body node" : "no body node");
    World world({RW_DATA_DIR});
    GameObject& target = Place(world, "Target", {3, 0});
    Box(target, {1, 1});
    auto& victim = target.AddComponent<Victim>();
    GameObject& spine = Place(world, "Spine", {3.2f, 0.3f});
    spine.transform().SetParent(&target.transform());
    if (node) target.AddComponent<SpineBody>().bodyNode = &spine.transform();
    GameObject& arrow = Place(world, "Arrow", {0, 0});
    auto& box = Box(arrow, {0.6f, 0.1f});
    auto& body = Body(arrow, 0);
    body.SetVelocity({8, 0});
    auto& weapon = arrow.AddComponent<FlyWeapon>();
    weapon.m_rb = &body;
    weapon.m_collider = &box;
    RunFor(world, 0.5f);
    // The tip is 0.3 ahead of the centre and the target's face is at x 2.5, so the arrow hits with
    // its centre near 2.2 after about 0.28 seconds. The second run shows whether it drifts after
    // that.
    const glm::vec3 stuckAt = arrow.transform().position();
    RunFor(world, 0.5f);
    EXPECT_EQ(victim.kills, 1);
    EXPECT_TRUE(weapon.used);
    // Sticking removes the body and the collider from the arrow, so the local references body and
    // box must not be used from here on.
    EXPECT_FALSE(arrow.GetComponent<Rigidbody2D>());
    EXPECT_FALSE(arrow.GetComponent<Collider2D>());
    if (node) {
      EXPECT_EQ(arrow.transform().parent(), &spine.transform());
      // With a node the arrow moves to the node's origin and does not keep the offset at which it
      // hit.
      EXPECT_EQ(arrow.transform().localPosition(), glm::vec3(0));
    } else {
      EXPECT_EQ(arrow.transform().parent(), nullptr);
      EXPECT_EQ(arrow.transform().position(), stuckAt) << "it stays where it hit";
      EXPECT_NEAR(stuckAt.x, 2.2f, 0.25f);
    }
  }
}

TEST(FlyWeapon, OnTheFloorWithoutAVictimFreezesASecondLater) {
  World world({RW_DATA_DIR});
  GameObject& floor = Place(world, "Floor", {0, 0}, "Ground", "Floor");
  Box(floor, {6, 0.4f});
  GameObject& knife = Place(world, "Knife", {0, 0.6f});
  auto& box = Box(knife, {0.6f, 0.1f});
  auto& body = Body(knife);
  auto& weapon = knife.AddComponent<FlyWeapon>();
  weapon.m_rb = &body;
  weapon.m_collider = &box;
  weapon.deactivateOnGround = true;
  weapon.disableCollisionOnGround = true;
  // The knife has only 0.35 units to fall, so it is down by now, but the one-second delay has not
  // run out and the collider must still be on.
  RunFor(world, 0.8f);
  EXPECT_TRUE(box.enabled());
  RunFor(world, 0.6f);
  EXPECT_FALSE(box.enabled());
  EXPECT_TRUE(body.isKinematic());
  EXPECT_EQ(body.velocity(), glm::vec2(0));
  // Freezing on the floor does not count as use; in these tests used is set only by a kill.
  EXPECT_FALSE(weapon.used);
}

TEST(DeactiveOnGround, ALandedObjectGoesInertASecondLater) {
  World world({RW_DATA_DIR});
  GameObject& floor = Place(world, "Floor", {0, 0}, "Ground", "Floor");
  Box(floor, {6, 0.4f});
  GameObject& crate = Place(world, "Crate", {0, 0.6f});
  auto& box = Box(crate, {0.5f, 0.5f});
  auto& body = Body(crate);
  // Only the collision flag is set, yet the body is expected to turn kinematic as well.
  crate.AddComponent<DeactiveOnGround>().disableCollisionOnGround = true;
  RunFor(world, 0.8f);
  EXPECT_TRUE(box.enabled());
  RunFor(world, 0.6f);
  EXPECT_FALSE(box.enabled());
  EXPECT_TRUE(body.isKinematic());
}

// A child at the origin throwing right; what stands at x = 4 decides.
struct CanonScene {
  World world{{RW_DATA_DIR}};
  Canon* canon = nullptr;
  CanonScene() {
    GameObject& child = Place(world, "Child", {0, 0}, "Child");
    Box(child, {0.6f, 1});
    // The fields below are filled in before the child wakes.
    child.SetActive(false);
    canon = &child.AddComponent<Canon>();
    canon->bomb = "templates/traps/Bomb";
    canon->direction = {1, 0};
    canon->shootForce = 0;  // the bomb stays by the child, so counting is easy
    canon->shootRate = 0.5f;
    child.SetActive(true);
    GameObject& floor = Place(world, "Floor", {0, -1}, "Ground", "Floor");
    Box(floor, {20, 0.4f});
  }
  // Counts bombs that exist now, not throws, so one that has exploded drops out.
  int Bombs() const { return static_cast<int>(world.FindObjectsOfType<Bomb>().size()); }
};

TEST(Canon, ThrowsOnlyAtSomethingKillableInLine) {
  for (bool killable : {false, true}) {
    SCOPED_TRACE(killable ? "killable" : "blocked by a wall");
    CanonScene s;
    GameObject& target = Place(s.world, "Target", {4, 0});
    Box(target, {0.5f, 2});
    if (killable) target.AddComponent<Victim>();
    for (Bomb* bomb : s.world.FindObjectsOfType<Bomb>()) bomb->isColliderFloor = false;
    // 90 frames are 1.5 seconds. At a rate of 0.5 the throws come at about 0, 0.5 and 1 second,
    // which makes 3.
    int thrown = 0;
    for (int frame = 0; frame < 90; ++frame) {
      const int before = s.Bombs();
      s.world.Frame(1.0 / 60);
      // Adds one for each frame in which the number of bombs rises.
      thrown += s.Bombs() > before;
      // New bombs get the flag cleared at once. Otherwise they could go off on the floor, and a
      // blast in the same frame as a throw would hide that throw from the count.
      for (Bomb* bomb : s.world.FindObjectsOfType<Bomb>()) bomb->isColliderFloor = false;
    }
    EXPECT_EQ(thrown, killable ? 3 : 0) << "ready at once, then every half second";
  }
}

// A killable target stands in line, so without the grown-up the child would throw. No bombs over 2
// seconds means that being seen disabled it.
TEST(Parent, AGrownUpWhoSeesTheChildStopsItForGood) {
  CanonScene s;
  GameObject& target = Place(s.world, "Target", {4, 0});
  Box(target, {0.5f, 2});
  target.AddComponent<Victim>();
  // A child that is ready at once could throw before the grown-up has looked. Starting the timer
  // at 0 puts the first throw off by the shoot rate.
  s.canon->shootTimer = 0;  // not ready yet
  GameObject& grownUp = Place(s.world, "GrownUp", {-3, 0});
  grownUp.AddComponent<Parent>().direction = {1, 0};
  RunFor(s.world, 2);
  EXPECT_TRUE(s.canon->Disabled());
  EXPECT_EQ(s.Bombs(), 0);
}

// A stone dropped onto the ground, with the sound manager listening.
struct StoneScene {
  World world{{RW_DATA_DIR}};
  Ref<SoundManager> sounds;
  StoneSoundController* stone = nullptr;
  Rigidbody2D* body = nullptr;
  StoneScene(glm::vec2 from) {
    // The manager is made before the stone, so it is there when the first sound is asked for.
    sounds.Reset(Assets::Of(world).Instantiate("audio/SoundManager").GetComponent<SoundManager>());
    GameObject& ground = Place(world, "Ground", {0, 0}, "Ground", "Floor");
    Box(ground, {40, 0.4f});
    GameObject& go = Place(world, "Stone", from);
    go.AddComponent<CircleCollider2D>().SetRadius(0.5f);
    body = &Body(go);
    stone = &go.AddComponent<StoneSoundController>();
    stone->rb2D = body;
    stone->distance = 0.6f;
    stone->canRoll = true;
    stone->landingSound = Assets::Of(world).Load<AudioClip>("audio/stone_land.wav");
    stone->rollingSound = Assets::Of(world).Load<AudioClip>("audio/stone_roll.wav");
  }
  // Counts the pooled sources that are in use and hold this clip. A source handed back to the pool
  // may still have its last clip set, so the clip alone would not tell.
  int Playing(const std::shared_ptr<AudioClip>& clip) {
    int n = 0;
    ObjectPool& pool = sounds->soundPool;
    for (Transform* child : pool.home()->transform().children())
      if (pool.IsTaken(child->gameObject()))
        n += child->gameObject().GetComponent<AudioSource>()->clip == clip;
    return n;
  }
};

TEST(StoneSoundController, LandingSoundsOncePerLanding) {
  StoneScene s({0, 3});
  // Counts the frames in which the number of playing landing sounds goes up, so a sound that runs
  // over many frames counts once.
  auto landings = [&](float seconds) {
    int starts = 0;
    for (int frame = 0; frame < seconds * 60; ++frame) {
      const int before = s.Playing(s.stone->landingSound);
      s.world.Frame(1.0 / 60);
      starts += s.Playing(s.stone->landingSound) > before;
    }
    return starts;
  };
  EXPECT_EQ(landings(2), 1) << "resting on the ground is not a new landing";
  EXPECT_EQ(s.stone->state, EnemyState::Landing);
  // Lifts the stone back into the air. The short run that follows lets its state change to Jump,
  // without which the next touch would not be a new landing.
  s.body->SetPosition({0, 4});
  s.body->WakeUp();  // a resting body sleeps
  RunFor(s.world, 0.1f);
  EXPECT_EQ(s.stone->state, EnemyState::Jump);
  EXPECT_EQ(landings(2), 1) << "a new landing sounds again";
}

TEST(StoneSoundController, RollingSoundsOnlyWhileLandedAndSpinning) {
  struct Case {
    const char* name;
    float height;
    float spin;  // degrees per second, kept up every frame
    bool sounds;
  } cases[] = {{"landed and spinning", 0.7f, 300, true},
               {"landed and still", 0.7f, 0, false},
               {"airborne and spinning", 6, 300, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StoneScene s({0, c.height});
    // Without gravity the stone keeps its height. At 0.7 it just touches the ground, whose top is
    // at 0.2, with its radius of 0.5; at 6 it is well clear.
    s.body->SetGravityScale(0);
    for (int frame = 0; frame < 30; ++frame) {
      s.body->SetAngularVelocity(c.spin);
      s.world.Frame(1.0 / 60);
    }
    EXPECT_EQ(s.stone->isRolling, c.sounds);
    EXPECT_EQ(s.Playing(s.stone->rollingSound), c.sounds ? 1 : 0);
    s.body->SetAngularVelocity(0);
    // Friction with the ground could set the stone turning again, so rotation is locked as well as
    // stopped.
    s.body->SetFreezeRotation(true);
    RunFor(s.world, 0.1f);
    EXPECT_EQ(s.Playing(s.stone->rollingSound), 0) << "stops once the stone stops turning";
  }
}

}  // namespace
}  // namespace rw::test
