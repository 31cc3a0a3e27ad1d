/*
 * Builds ropes through RopeManager and checks link placement, cutting, fading, the fall of a freed
 * load and the smoothing of the drawn line. The fixture creates its own manager with a spacing of
 * 1, so link counts can be worked out by hand. Cuts are made by calling Rope::Cut on an entry of
 * chainList, often after setting survivalTimer directly instead of waiting. The final test loads
 * the playground scene and measures how far links drift apart under load.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/scene/scene_manager.h"
#include "game/core/game_interfaces.h"
#include "game/gameplay/rope/line_smoother.h"
#include "game/gameplay/rope/rope.h"
#include "game/gameplay/rope/rope_manager.h"
#include "game/gameplay/rope/rope_renderer.h"
#include "support/scene.h"

namespace rw {
namespace {

struct TriggerCounter : Behaviour, ITrigerInterface {
  int count = 0;
  void Trigger() override { ++count; }
};

class RopeTest : public testing::Test {
 protected:
  RopeTest() : world({RW_DATA_DIR}) {
    // Clears the static pointer left by an earlier test before this manager is added.
    RopeManager::Instance = nullptr;
    GameObject& go = world.CreateObject("RopeManager");
    manager = &go.AddComponent<RopeManager>();
    manager->dencity = 1;
    manager->ropeChainTemplate = "templates/rope/link";
    manager->ropeRendererTemplate = "templates/rope/rope_renderer";
    // One frame lets the manager start up before a test asks it for ropes.
    world.Frame(1.0 / 60);
  }
  // Makes an anchor for a rope. The static body keeps it in place; pass false for body when the
  // test adds its own, as for a load that must fall.
  Transform& End(const char* name, glm::vec2 at, bool body = true) {
    GameObject& go = world.CreateObject(name);
    go.transform().SetPosition(glm::vec3(at, 0));
    if (body) go.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Static);
    return go.transform();
  }
  Rope& Make(glm::vec2 a, glm::vec2 b, float catenary = 20) {
    return manager->CreateRope(&End("A", a), &End("B", b), catenary);
  }
  World world;
  RopeManager* manager = nullptr;
};

// With spacing 1 a length of 2.5 gives links at x 0, 1 and 2.5: the last one is put at B instead
// of at 2. Lengths shorter than the spacing, zero included, still give one link, and it lies at B.
TEST_F(RopeTest, LinkPlacesFollowSpacingAndSag) {
  struct Case {
    float d;
    size_t links;
  } cases[] = {{2.5f, 3}, {0.5f, 1}, {0.0f, 1}};
  for (const Case& c : cases) {
    Rope& rope = Make({0, 0}, {c.d, 0});
    SCOPED_TRACE(c.d);
    ASSERT_EQ(rope.chainPositions.size(), c.links);
    // chainList has one more entry than the links at either end, which is why the parent check
    // below skips the first and last.
    EXPECT_EQ(rope.chainList.size(), c.links + 2);
    EXPECT_EQ(rope.chainPositions.back(), glm::vec3(c.d, 0, 0)) << "the last link lies at B";
    if (c.links == 3) {
      EXPECT_EQ(rope.chainPositions[0], glm::vec3(0));
      // The curve is a catenary with parameter 20 centred at x 1.25. Its height at the ends, 20 *
      // cosh(0.0625), less that at x 1, 20 * cosh(-0.0125), gives a sag of about 0.0375.
      const float sag = 20 * std::cosh(2.5f / 40) - 20 * std::cosh((1 - 1.25f) / 20);
      EXPECT_FLOAT_EQ(rope.chainPositions[1].x, 1);
      EXPECT_NEAR(rope.chainPositions[1].y, -sag, 1e-5);
      EXPECT_LT(rope.chainPositions[1].y, 0);
    }
    // Every link is a child of the rope, on the layer the cutter sweeps.
    for (size_t i = 1; i + 1 < rope.chainList.size(); ++i) EXPECT_EQ(rope.chainList[i]->parent(), &rope.transform());
  }
}

TEST_F(RopeTest, MissingEndBuildsNoLinks) {
  // With a null end the rope object and its renderer still exist, but no links are built.
  Rope& rope = manager->CreateRope(&End("A", {0, 0}), nullptr, 20);
  EXPECT_TRUE(rope.chainPositions.empty());
  EXPECT_TRUE(rope.chainList.empty());
  EXPECT_TRUE(rope.ropeRenderer);
  test::RunFrames(world, 2);  // draws nothing and does not crash
}

TEST_F(RopeTest, CutNeedsThreeTenthsOfASecondAndTriggersEndsOnce) {
  struct Case {
    // The limit is inclusive: an age of exactly 0.3 s cuts, 0.2 s does not.
    float age;
    bool cuts;
  } cases[] = {{0.2f, false}, {0.3f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.age);
    Rope& rope = Make({0, 3}, {0, 0});
    auto& trigger = rope.targetA->gameObject().AddComponent<TriggerCounter>();
    rope.survivalTimer = c.age;
    rope.Cut(rope.chainList[2].Get(), {});
    rope.Cut(rope.chainList[3].Get(), {});  // the same step: the timer is back at 0
    EXPECT_EQ(trigger.count, c.cuts ? 1 : 0);
    // Destruction is deferred: the old rope is just marked here, so its name can still be read,
    // and it goes away with the next frame.
    EXPECT_EQ(rope.IsDestroying() || rope.gameObject().IsDestroying(), c.cuts);
    const std::string name = rope.gameObject().name;
    EXPECT_EQ(world.Find(name + " Cut Left") != nullptr, c.cuts);
    EXPECT_EQ(world.FindObjectsOfType<Rope>().size(), c.cuts ? 2u : 1u) << "left and right replace the old one";
    world.Frame(1.0 / 60);
    // Removes what this case left, so the next one counts its own ropes only.
    for (Rope* r : world.FindObjectsOfType<Rope>()) world.Destroy(r->gameObject());
    world.Frame(1.0 / 60);
  }
}

TEST_F(RopeTest, CutOfAStrangeTransformOnlyTriggersAndResets) {
  Rope& rope = Make({0, 3}, {0, 0});
  auto& trigger = rope.targetB->gameObject().AddComponent<TriggerCounter>();
  rope.survivalTimer = 1;
  // A transform that is no link of the rope cannot split it, yet the ends are triggered and the
  // timer restarts.
  rope.Cut(&End("Elsewhere", {5, 5}), {});
  EXPECT_EQ(trigger.count, 1);
  EXPECT_EQ(rope.survivalTimer, 0);
  EXPECT_FALSE(rope.gameObject().IsDestroying());
}

TEST_F(RopeTest, CutOffPartFadesForOneSecondOrGoesAtOnce) {
  for (bool skip : {false, true}) {
    SCOPED_TRACE(skip);
    manager->SkipFade = skip;
    Rope& rope = Make({0, 3}, {0, 0});
    const std::string name = rope.gameObject().name;
    rope.survivalTimer = 1;
    rope.Cut(rope.chainList[2].Get(), {});
    test::RunFrames(world, 1);
    EXPECT_TRUE(world.Find(name + " Cut Left"));
    GameObject* right = world.Find(name + " Cut Right");
    if (skip) {
      EXPECT_FALSE(right);
      continue;
    }
    ASSERT_TRUE(right);
    // With the frame above this makes 31 frames, about 0.52 s, so a one-second fade is near half.
    test::RunFrames(world, 30);
    LineRenderer* line = right->GetComponent<Rope>()->ropeRenderer->line();
    const float alpha = line->material().color().a;
    EXPECT_GT(alpha, 0.3f);
    EXPECT_LT(alpha, 0.7f);
    // Now 66 frames, 1.1 s, have passed since the cut, and the faded part must be gone.
    test::RunFrames(world, 35);
    EXPECT_FALSE(world.Find(name + " Cut Right"));
    for (Rope* r : world.FindObjectsOfType<Rope>()) world.Destroy(r->gameObject());
    test::RunFrames(world, 1);
  }
}

TEST_F(RopeTest, LoadUnderACutRopeFalls) {
  manager->SkipFade = true;
  Transform& pin = End("Pin", {0, 4});
  Transform& load = End("Load", {0, 1}, false);
  auto& body = load.gameObject().AddComponent<Rigidbody2D>();
  body.SetMass(1);
  Rope& rope = manager->CreateRope(&pin, &load, 20);
  // Lets the load settle and also ages the rope to about 1 s, so the cut below needs no change to
  // the timer.
  test::RunFrames(world, 60);
  const float hanging = load.position().y;
  EXPECT_GT(hanging, 0.5f) << "the rope holds the load";
  rope.Cut(rope.chainList[3].Get(), {});
  test::RunFrames(world, 30);
  EXPECT_LT(load.position().y, hanging - 1) << "a free load falls about 1.2 in half a second";
}

TEST(LineSmoother, TwoPointsOneApartGiveFiveCurvePoints) {
  // 1 / 0.15 is 6.67, cut down to 6 segments: five new points at sixths plus the two given ones
  // make 7. A gap of 0.25 gives 1.67, so one segment and nothing to add.
  const auto out = LineSmoother::SmoothLine({{0, 0, 0}, {1, 0, 0}}, 0.15f);
  ASSERT_EQ(out.size(), 7u);
  EXPECT_EQ(out.front(), glm::vec3(0));
  EXPECT_EQ(out.back(), glm::vec3(1, 0, 0));
  for (int j = 1; j <= 5; ++j) EXPECT_NEAR(out[j].x, j / 6.0f, 1e-5) << j;
  EXPECT_EQ(LineSmoother::SmoothLine({{0, 0, 0}, {0.25f, 0, 0}}, 0.15f).size(), 2u) << "closer than two segments";
  // Through every point, and smooth at the middle one.
  const auto bent = LineSmoother::SmoothLine({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 0.1f);
  // Compared exactly, so given points must pass through unchanged; the height check after it rules
  // out overshoot above the peak.
  EXPECT_NE(std::find(bent.begin(), bent.end(), glm::vec3(1, 1, 0)), bent.end());
  for (const glm::vec3& p : bent) EXPECT_LE(p.y, 1.0001f);
}

// The heaviest load of the playground on its longest rope, swinging for 10 s.
TEST(RopeHold, HeavyLoadOnLongestRopeKeepsItsLinksTogether) {
  RopeManager::Instance = nullptr;
  World world({RW_DATA_DIR});
  SceneManager::Of(world).LoadScene("RopePlayground");
  world.Frame(1.0 / 60);
  GameObject* stone = world.Find("Stone");
  ASSERT_TRUE(stone);
  // A sideways push starts the swing.
  stone->GetComponent<Rigidbody2D>()->SetVelocity({4, 0});
  Rope* longest = nullptr;
  for (Rope* r : world.FindObjectsOfType<Rope>())
    if (r->targetB == &stone->transform()) longest = r;
  ASSERT_TRUE(longest);
  // The spacing comes from the scene's own manager here, not from the fixture.
  const float spacing = RopeManager::Instance->dencity;
  float worst = 0;
  for (int f = 0; f < 600; ++f) {
    world.Frame(1.0 / 60);
    // Starts at 2 and stops before the last entry, so gaps between neighbouring links are measured
    // and those to the two ends are left out.
    for (size_t i = 2; i + 1 < longest->chainList.size(); ++i)
      worst = std::max(worst, glm::distance(longest->chainList[i]->position(), longest->chainList[i - 1]->position()));
  }
  EXPECT_LE(worst, 1.05f * spacing);
  RecordProperty("worstGap", std::to_string(worst));
  std::printf("worst gap %.4f of spacing %.2f\n", worst, spacing);
}

}  // namespace
}  // namespace rw
