/*
 * Exercises the water and fire components in small worlds built in code and stepped at 60 frames a
 * second. Objects meet through the physics: they fall, touch or stand in a jet, and the tests then
 * read the flags, active states and positions this leaves behind. The pool, the hydrant and the
 * tap are wired up while their objects are inactive, so they wake with their references set.
 * PoolScene and HydrantScene hold the setups that two tests share.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/physics/collider_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/gameplay/rope/rope.h"
#include "game/gameplay/rope/rope_manager.h"
#include "game/gameplay/rope/rope_renderer.h"
#include "game/gameplay/traps/flush_kicker.h"
#include "game/gameplay/water_fire/fire_source.h"
#include "game/gameplay/water_fire/floating_floor.h"
#include "game/gameplay/water_fire/floating_object.h"
#include "game/gameplay/water_fire/hydrant.h"
#include "game/gameplay/water_fire/oil.h"
#include "game/gameplay/water_fire/sand_bag.h"
#include "game/gameplay/water_fire/water_box.h"
#include "game/gameplay/water_fire/water_pool.h"
#include "game/gameplay/water_fire/water_stream.h"
#include "game/gameplay/water_fire/water_tap.h"
#include "game/gameplay/water_fire/water_tap_button.h"
#include "support/scene.h"

namespace rw::test {
namespace {

// With `falls` the fire gets a body with gravity on the "Default" layer. Without it, it has no
// body and stays where it is placed, on "Blocks". The flames start active and the flare inactive,
// so a test can tell from the two children whether the fire burns, is out or has flared.
FireSource& Fire(World& world, const char* name, glm::vec2 at, bool falls, bool trigger = false) {
  GameObject& go = Place(world, name, at, falls ? "Default" : "Blocks", "Fire");
  Box(go, {0.5f, 0.5f}, trigger);
  if (falls) Body(go);
  auto& fire = go.AddComponent<FireSource>();
  GameObject& flames = world.CreateObject(std::string(name) + " Flames");
  flames.transform().SetParent(&go.transform());
  fire.fireEffect = &flames;
  GameObject& flare = world.CreateObject(std::string(name) + " Flare");
  flare.transform().SetParent(&go.transform());
  flare.SetActive(false);
  fire.bigFireEffect = &flare;
  return fire;
}

TEST(WaterBox, FireItMeetsGoesOutAndBothRopesFade) {
  struct Case {
    const char* name;
    bool triggerFire;
    bool splash;  // only a contact stops the box and splashes at the fire
  } cases[] = {{"contact", false, true}, {"trigger", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world({RW_DATA_DIR});
    // Instance is static and outlives the world of each case, so it is cleared before this case
    // makes its own manager.
    RopeManager::Instance = nullptr;
    auto& manager = world.CreateObject("RopeManager").AddComponent<RopeManager>();
    manager.dencity = 1;
    manager.ropeChainTemplate = "templates/rope/link";
    manager.ropeRendererTemplate = "templates/rope/rope_renderer";
    GameObject& box = Place(world, "Box", {0, 2}, "Default", "WaterBox");
    Box(box, {1, 1});
    Body(box);
    auto& water = box.AddComponent<WaterBox>();
    GameObject& splash = Place(world, "Splash", {0, 2});
    splash.transform().SetParent(&box.transform());
    splash.SetActive(false);
    water.waterExplosion = &splash;
    std::vector<Rope*> ropes;
    for (float x : {-1.5f, 1.5f}) {
      GameObject& pin = Place(world, "Pin", {x, 4});
      pin.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Static);
      ropes.push_back(&manager.CreateRope(&pin.transform(), &box.transform(), 20));
    }
    // The box reaches down to 2 - 0.5 = 1.5 and the fire up to 1.4 + 0.25 = 1.65, so they overlap
    // from the start and the box needn't fall first.
    FireSource& fire = Fire(world, "Fire", {0, 1.4f}, false, c.triggerFire);
    RunFor(world, 0.5f);
    EXPECT_TRUE(fire.Saved);
    EXPECT_FALSE(fire.fireEffect->activeSelf());
    for (Rope* rope : ropes) EXPECT_LT(rope->ropeRenderer->line()->material().color().a, 0.8f) << "fading";
    EXPECT_EQ(splash.activeSelf(), c.splash);
    if (c.splash) {
      // The splash started at the box's height of 2, so 1.4 shows that it was moved to the fire.
      EXPECT_NEAR(splash.transform().position().y, 1.4f, 1e-4);
    }
  }
}

TEST(WaterBox, KillSplashesWhereTheBoxWasAndRemovesIt) {
  World world({RW_DATA_DIR});
  GameObject& box = Place(world, "Box", {2, 3}, "Default", "WaterBox");
  Box(box, {1, 1});
  // Without gravity the box stays at exactly (2, 3), which the exact comparison at the end relies
  // on.
  Body(box, 0);
  auto& water = box.AddComponent<WaterBox>();
  GameObject& splash = Place(world, "Splash", {0, 0});
  splash.SetActive(false);
  water.waterExplosion = &splash;
  // The Ref turns false once the box is destroyed, while the plain reference `box` must not be
  // used after that. The splash is no child of the box here, so it can outlive it.
  Ref<GameObject> ref(box);
  water.Kill();
  RunFor(world, 0.05f);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(splash.activeSelf());
  EXPECT_EQ(glm::vec2(splash.transform().position()), glm::vec2(2, 3));
}

// A pool, its sand floor below the same place, and fire that falls in.
struct PoolScene {
  World world{{RW_DATA_DIR}};
  GameObject& pool = Place(world, "Pool", {0, 0}, "Water", "waterpool");
  GameObject& sand = Place(world, "Sand", {0, -0.3f}, "Ground", "Floor");
  PoolScene() {
    Box(pool, {3, 1}, true);
    Box(sand, {3, 0.4f});
    pool.SetActive(false);  // wired before it wakes, as a loaded scene is
    pool.AddComponent<WaterPool>().sandFloor = &sand;
    pool.SetActive(true);
    GameObject& bottom = Place(world, "Bottom", {0, -0.7f}, "Ground", "Floor");
    Box(bottom, {6, 0.4f});
  }
};

TEST(WaterPool, PutsOutFallingFireUntilASandBagFillsIt) {
  PoolScene s;
  // One frame is enough for the pool to switch its sand floor off, before anything falls in.
  s.world.Frame(1.0 / 60);
  EXPECT_FALSE(s.sand.activeSelf());
  FireSource& first = Fire(s.world, "First", {-1, 2}, true);
  RunFor(s.world, 1);
  EXPECT_TRUE(first.Saved);

  GameObject& bag = Place(s.world, "Bag", {0.5f, 2});
  Box(bag, {0.4f, 0.4f});
  Body(bag);
  bag.AddComponent<SandBag>();
  RunFor(s.world, 1);
  EXPECT_FALSE(s.pool.activeSelf());
  EXPECT_TRUE(s.sand.activeSelf());

  FireSource& later = Fire(s.world, "Later", {1, 2}, true);
  RunFor(s.world, 1);
  EXPECT_FALSE(later.Saved) << "sand puts nothing out";
  EXPECT_GT(later.transform().position().y, -0.3f) << "it rests on the sand";
}

TEST(FireSource, AFlaredFireCannotBePutOut) {
  PoolScene s;
  FireSource& fire = Fire(s.world, "Fire", {0, 2}, true);
  // Flared before it drops, so the fire is already lost when it reaches the water. Its flames must
  // then still burn after a second.
  fire.Lost();
  EXPECT_TRUE(fire.bigFireEffect->activeSelf());
  RunFor(s.world, 1);
  EXPECT_FALSE(fire.Saved);
  EXPECT_TRUE(fire.fireEffect->activeSelf());
}

// Two patches of oil lie on one floor, 4 units apart, so the fire falls on one and the sand bag on
// the other without either disturbing its neighbour.
TEST(Oil, FireReachingItFlaresUpAndSandSmothersIt) {
  World world({RW_DATA_DIR});
  GameObject& floor = Place(world, "Floor", {0, 0}, "Ground", "Floor");
  Box(floor, {10, 0.4f});
  GameObject& oil = Place(world, "Oil", {-2, 0.3f}, "Default", "oil");
  Box(oil, {1.5f, 0.3f}, true);
  oil.AddComponent<Oil>();
  GameObject& other = Place(world, "OtherOil", {2, 0.3f}, "Default", "oil");
  Box(other, {1.5f, 0.3f}, true);
  other.AddComponent<Oil>();
  // Turns false when the sand bag has made the second oil go away.
  Ref<GameObject> smothered(other);

  FireSource& fire = Fire(world, "Fire", {-2, 1.5f}, true);
  GameObject& bag = Place(world, "Bag", {2, 1.5f});
  Box(bag, {0.4f, 0.4f});
  Body(bag);
  bag.AddComponent<SandBag>();
  RunFor(world, 1);
  EXPECT_TRUE(fire.isLost);
  EXPECT_TRUE(fire.bigFireEffect->activeSelf());
  // The oil has set isLost by now, so Save must leave the fire as it is.
  fire.Save();
  EXPECT_FALSE(fire.Saved);
  EXPECT_FALSE(smothered);
}

// A hydrant at the origin shooting right; the stream's far end at x = 8.
struct HydrantScene {
  World world{{RW_DATA_DIR}};
  Hydrant* hydrant = nullptr;
  WaterStream* stream = nullptr;
  HydrantScene() {
    GameObject& go = Place(world, "Hydrant", {0, 0});
    // Kept inactive until the stream and launch point are set, so the hydrant doesn't wake half
    // wired.
    go.SetActive(false);
    hydrant = &go.AddComponent<Hydrant>();
    GameObject& jet = Place(world, "Stream", {4, 0});
    jet.transform().SetParent(&go.transform());
    jet.AddComponent<MeshRenderer>().size = {8, 0.3f};
    stream = &jet.AddComponent<WaterStream>();
    stream->direction = {1, 0};
    stream->force = 20;
    stream->m_StartPos = &Place(world, "Far", {8, 0}).transform();
    stream->m_EndPos = &Place(world, "Nozzle", {0, 0}).transform();
    stream->m_ParticleSystem = &Place(world, "Splash", {8, 0.2f}).transform();
    hydrant->stream = stream;
    hydrant->launchPoint = stream->m_EndPos;
    go.SetActive(true);
  }
};

TEST(Hydrant, JetPushesWhatIsInLineAndItsCutOffFollowsTheHit) {
  HydrantScene s;
  GameObject& crate = Place(s.world, "Crate", {3, 0}, "Blocks");
  Box(crate, {1, 1});
  auto& body = Body(crate, 0);
  RunFor(s.world, 0.5f);
  EXPECT_FALSE(s.stream->gameObject().activeSelf());
  EXPECT_EQ(body.velocity().x, 0) << "a closed hydrant does nothing";

  s.hydrant->Flush();
  RunFor(s.world, 0.5f);
  EXPECT_TRUE(s.stream->gameObject().activeSelf());
  // A force of 20 on a mass of 1 for half a second, not a single kick.
  EXPECT_NEAR(body.velocity().x, 10, 1.5f);
  // The crate is 1 wide, so the face towards the nozzle lies 0.5 left of its centre.
  const float hitX = crate.transform().position().x - 0.5f;
  const glm::vec3 splash = s.stream->m_ParticleSystem->position();
  // At about 10 units a second the crate moves 10 / 60 = 0.17 in a frame, so the margin allows the
  // splash to trail by one frame.
  EXPECT_NEAR(splash.x, hitX, 0.25f);
  EXPECT_FLOAT_EQ(splash.y, 0.2f) << "the splash keeps its height";
  const float cut = s.stream->GetComponent<MeshRenderer>()->material().GetFloat("_CutOff");
  // The cut-off is the share of the jet's length that the hit takes away. With the splash at (5,
  // 0.2) the distance to the far end is about 3.01, giving 1 - 3.01 / 8 = 0.62. The splash's
  // height counts in it, so the test uses both coordinates.
  EXPECT_NEAR(cut, 1 - glm::distance(glm::vec2(8, 0), glm::vec2(splash)) / 8, 1e-4);
  EXPECT_GT(cut, 0.3f);
}

TEST(Hydrant, JetPutsOutAFireInLine) {
  HydrantScene s;
  FireSource& fire = Fire(s.world, "Fire", {5, 0}, false);
  s.hydrant->Flush();
  RunFor(s.world, 0.1f);
  EXPECT_TRUE(fire.Saved);
}

TEST(WaterTap, StartsThreeTenthsOfASecondAfterAKickerHitsItsButton) {
  World world({RW_DATA_DIR});
  GameObject& button = Place(world, "Button", {0, 0}, "Ground");
  Box(button, {1, 0.3f});
  auto& press = button.AddComponent<WaterTapButton>();
  GameObject& effect = Place(world, "Water", {3, 1});
  GameObject& tapGo = Place(world, "Tap", {3, 2});
  tapGo.SetActive(false);
  auto& tap = tapGo.AddComponent<WaterTap>();
  tap.tapButton = &press;
  tap.waterPipe = &tapGo;
  tap.waterEffect = &effect;
  tapGo.SetActive(true);
  GameObject& kicker = Place(world, "Kicker", {0, 1.5f});
  Box(kicker, {0.4f, 0.4f});
  Body(kicker);
  kicker.AddComponent<FlushKicker>();
  // -1 means "not yet", so the checks for at least 0 below fail if the press or the start never
  // came.
  double pressedAt = -1, startedAt = -1, t = 0;
  // The handler runs inside Frame and reads the loop's own `t`, so press and start are timed on
  // the same clock. Only the first press counts.
  press.TapTrigEvent.Subscribe([&] { if (pressedAt < 0) pressedAt = t; });
  for (; t < 2 && startedAt < 0; t += 1.0 / 60) {
    world.Frame(1.0 / 60);
    if (tap.isTrigged) startedAt = t;
  }
  EXPECT_FALSE(effect.activeSelf() && pressedAt < 0) << "the water shows only once started";
  ASSERT_GE(pressedAt, 0);
  ASSERT_GE(startedAt, 0);
  // Both times are rounded to whole frames, hence a margin of one and a half.
  EXPECT_NEAR(startedAt - pressedAt, 0.3, 1.5 / 60);
  EXPECT_TRUE(effect.activeSelf());
}

TEST(FloatingObject, LiftAgainstWeightInThePoolAndAirDragOutside) {
  struct Case {
    float scale;
    float minRise, maxRise;  // over two seconds
  } cases[] = {{1, -0.1f, 0.1f}, {1.05f, 0.02f, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    World world({RW_DATA_DIR});
    GameObject& pool = Place(world, "Pool", {0, 0}, "Water", "waterpool");
    // Reaches 10 units up and down, so a log that rises by less than 3 stays in the water for the
    // whole run.
    Box(pool, {6, 20}, true);
    GameObject& log = Place(world, "Log", {0, 0});
    Box(log, {1, 0.4f});
    auto& body = Body(log);
    auto& floating = log.AddComponent<FloatingObject>();
    floating.UpGravityScale = c.scale;
    RunFor(world, 2);
    EXPECT_TRUE(floating.isInWater);
    EXPECT_FLOAT_EQ(body.drag(), 3);
    const float rise = log.transform().position().y;
    EXPECT_GT(rise, c.minRise);
    EXPECT_LT(rise, c.maxRise);
    // The pool ends at x = 3, so this puts the log well outside. The frames that follow let it
    // notice that it has left.
    body.SetPosition({10, 0});
    RunFor(world, 0.1f);
    EXPECT_FALSE(floating.isInWater);
    EXPECT_FLOAT_EQ(body.drag(), 0.05f);
  }
}

TEST(FloatingFloor, CarriesWhatLandsOnIt) {
  World world({RW_DATA_DIR});
  GameObject& floor = Place(world, "Raft", {0, 0}, "Ground");
  Box(floor, {3, 0.4f});
  floor.AddComponent<FloatingFloor>();
  GameObject& crate = Place(world, "Crate", {0, 1});
  Box(crate, {0.5f, 0.5f});
  Body(crate);
  RunFor(world, 0.5f);
  EXPECT_EQ(crate.transform().parent(), &floor.transform());
  // Lifted far enough that it can't land again within the 0.1 s, so the raft has to let go of it.
  crate.GetComponent<Rigidbody2D>()->SetPosition({0, 5});
  RunFor(world, 0.1f);
  EXPECT_EQ(crate.transform().parent(), nullptr);
}

}  // namespace
}  // namespace rw::test
