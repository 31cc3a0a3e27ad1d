/*
 * Runs single tweens on a real World and checks their values, callbacks and lifetime after a known
 * amount of time. Float tweens cover delay, loops, completion, killing and unscaled time;
 * transform tweens cover rotation, blended moves and paths. Most expectations rest on the default
 * out-quad ease, which stands at 0.75 at half time. The accessors refer to locals of the test, so
 * a tween must be finished, killed or no longer stepped before its local goes away.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/world.h"
#include "engine/tween/catmull_rom_path.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "support/scene.h"

namespace rw {
namespace {

class TweenTest : public ::testing::Test {
 protected:
  // Sets no ease and no target: callers get the default curve, and a tween that only an id, its
  // handle or KillAll can reach unless they add a target.
  Tween FloatTo(float& value, float end, float duration) {
    return tweens.To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, end, duration);
  }

  World world;
  TweenManager& tweens = world.system<TweenManager>();
};

TEST_F(TweenTest, DelayRelativeAndDefaultOutQuad) {
  float value = 2;
  int starts = 0;
  // Relative makes the end 2 + 3 = 5. The delay holds the value and OnStart back until 0.5, so
  // after 1 s in all the tween is at half time.
  Tween tween = FloatTo(value, 3, 1).SetRelative().SetDelay(0.5f).OnStart([&] { ++starts; });
  test::RunFor(world, 0.25, test::kExactFrame);
  EXPECT_EQ(value, 2);
  EXPECT_EQ(starts, 0);
  test::RunFor(world, 0.75, test::kExactFrame);
  EXPECT_FLOAT_EQ(value, 2 + 3 * 0.75f);  // out-quad at half time
  EXPECT_EQ(starts, 1);
  test::RunFor(world, 0.5, test::kExactFrame);
  EXPECT_FLOAT_EQ(value, 5);
  EXPECT_FALSE(tween.IsActive());  // killed on completion
  tween.Restart();                 // a dead handle is harmless
}

TEST_F(TweenTest, LoopTypes) {
  struct Row {
    LoopType type;
    double at;
    float expected;
  };
  // 0 to 10 over 1 s, two loops, out-quad.
  const Row rows[] = {
      {LoopType::Restart, 1.5, 7.5f},  {LoopType::Restart, 2, 10},
      {LoopType::Yoyo, 1, 10},         {LoopType::Yoyo, 1.25, 9.375f}, {LoopType::Yoyo, 2, 0},
      {LoopType::Incremental, 1.5, 17.5f}, {LoopType::Incremental, 2, 20},
  };
  // Yoyo at 1.25 is a quarter of the way back, which is the curve at 0.75: 10 * 0.9375 = 9.375.
  // Incremental starts its second loop from 10, so at 1.5 it stands at 10 + 7.5 = 17.5.
  for (const Row& row : rows) {
    float value = 0;
    int steps = 0, completes = 0;
    FloatTo(value, 10, 1).SetLoops(2, row.type).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    test::RunFor(world, row.at, test::kExactFrame);
    EXPECT_FLOAT_EQ(value, row.expected) << "loop type " << static_cast<int>(row.type) << " at " << row.at;
    // The row that stops at exactly 1 s expects one step: a loop counts as done on the frame that
    // reaches its end. The last loop reports both a step and the completion.
    EXPECT_EQ(steps, row.at >= 2 ? 2 : 1);
    EXPECT_EQ(completes, row.at >= 2 ? 1 : 0);
    // Rows that stop before 2 s leave a running tween that writes to value, which ends with this
    // pass of the loop.
    tweens.KillAll();
  }
}

TEST_F(TweenTest, CompleteWithAndWithoutCallbacks) {
  for (bool withCallbacks : {true, false}) {
    float value = 0;
    int calls = 0;
    Tween tween = FloatTo(value, 4, 1).SetLoops(3, LoopType::Yoyo).OnStepComplete([&] { ++calls; }).OnComplete([&] {
      ++calls;
    });
    test::RunFor(world, 0.25, test::kExactFrame);
    tween.Complete(withCallbacks);
    EXPECT_FLOAT_EQ(value, 4) << withCallbacks;  // an odd loop count ends at the end value
    // Completing at 0.25 has to make up for all three loop ends as well as the final callback.
    EXPECT_EQ(calls, withCallbacks ? 3 + 1 : 0);
    EXPECT_FALSE(tween.IsActive());
  }
}

TEST_F(TweenTest, KillByIdAndByTargetHitOnlyThoseTweens) {
  GameObject& a = world.CreateObject("a");
  GameObject& b = world.CreateObject("b");
  float v[4] = {};
  FloatTo(v[0], 1, 1).SetId("fade");
  FloatTo(v[1], 1, 1).SetId("fade").SetTarget(b.transform());
  // Ids can be strings or integers. This tween shares neither its id nor its target with the
  // others, so it must survive both kills.
  FloatTo(v[2], 1, 1).SetId(7).SetTarget(a.transform());
  FloatTo(v[3], 1, 1).SetTarget(b.transform());
  test::RunFor(world, 0.25, test::kExactFrame);
  EXPECT_EQ(tweens.Kill("fade"), 2);
  EXPECT_FALSE(tweens.IsTweening("fade"));
  EXPECT_TRUE(tweens.IsTweening(7));
  EXPECT_EQ(tweens.Kill(b.transform()), 1);  // the other tween on b is already gone
  EXPECT_TRUE(tweens.IsTweening(a.transform()));
  // Taken after the kills: from here on only v[2] may change.
  const float before[4] = {v[0], v[1], v[2], v[3]};
  test::RunFor(world, 0.25, test::kExactFrame);
  EXPECT_EQ(v[0], before[0]);
  EXPECT_EQ(v[1], before[1]);
  EXPECT_GT(v[2], before[2]);
  EXPECT_EQ(v[3], before[3]);
}

struct TweenTarget : Component {
  float value = 0;
};

TEST_F(TweenTest, DestroyedTargetStopsTheTweenUntouched) {
  GameObject& go = world.CreateObject("probe");
  TweenTarget* probe = &go.AddComponent<TweenTarget>();
  int writes = 0, completes = 0;
  // Passing the component first ties the tween to its life. The lambdas hold a raw pointer that
  // dangles once the object is gone, so the tween must stop before it calls them again.
  Tween tween = tweens
                    .To<float>(
                        *probe, [probe] { return probe->value; },
                        [probe, &writes](const float& v) {
                          probe->value = v;
                          ++writes;
                        },
                        1, 1)
                    .OnComplete([&] { ++completes; });
  Tween move = DOMoveX(go.transform(), 5, 1);
  test::RunFor(world, 0.25, test::kExactFrame);
  world.Destroy(go);
  world.Frame(test::kExactFrame);  // the object lives until the end of this frame
  // Counted after the frame in which the object dies, since the tween may still write during that
  // frame.
  const int writesBeforeGone = writes;
  test::RunFor(world, 1, test::kExactFrame);
  EXPECT_EQ(writes, writesBeforeGone);
  EXPECT_EQ(completes, 0);
  EXPECT_FALSE(tween.IsActive());
  // DOMoveX was given no separate target, so it has to follow the life of its transform by itself.
  EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, RealTimeTweensIgnoreTimeScaleZero) {
  world.time().timeScale = 0;
  float real = 0, game = 0;
  // The delay must run on real time too: after 0.5 s, 0.25 went to the delay and 0.25 is half of
  // the duration.
  FloatTo(real, 1, 0.5f).SetUpdate(true).SetDelay(0.25f).SetEase(Ease::Linear);
  FloatTo(game, 1, 0.5f);
  test::RunFor(world, 0.5, test::kExactFrame);
  EXPECT_FLOAT_EQ(real, 0.5f);
  test::RunFor(world, 0.25, test::kExactFrame);
  EXPECT_FLOAT_EQ(real, 1);
  EXPECT_EQ(game, 0);
}

TEST_F(TweenTest, RotationModes) {
  struct Row {
    RotateMode mode;
    float endZ;
    double at;
    float expectedZ;
  };
  // FastBeyond360 keeps the full angle: 720 * 0.25 = 180. Fast takes 270 as -90, so half the time
  // gives -45.
  const Row rows[] = {
      {RotateMode::FastBeyond360, 720, 0.25, 180},  // spins twice
      {RotateMode::FastBeyond360, 720, 0.75, 540},
      {RotateMode::Fast, 270, 0.5, -45},  // the short way round
  };
  for (const Row& row : rows) {
    Transform& t = world.CreateObject().transform();
    DORotate(t, {0, 0, row.endZ}, 1, row.mode).SetEase(Ease::Linear);
    test::RunFor(world, row.at, test::kExactFrame);
    // A quaternion and its negative are the same rotation, hence the absolute value. A dot product
    // of 1 between unit quaternions means equal orientation, whatever the number of full turns.
    const float dot = std::abs(glm::dot(t.rotation(), EulerToQuat({0, 0, row.expectedZ})));
    EXPECT_NEAR(dot, 1, 1e-5f) << "to " << row.endZ << " at " << row.at;
  }
}

TEST_F(TweenTest, BlendableMovesAddUp) {
  Transform& t = world.CreateObject().transform();
  t.SetPosition(glm::vec3(1, 1, 0));
  // Each tween must add only its own change since the last frame; if they wrote absolute
  // positions, the last one would win. After 2 s x is 1 + 2 - 1 + 1 = 3, and y is 1 + 3 = 4.
  DOBlendableMoveBy(t, {2, 0, 0}, 1);
  DOBlendableMoveBy(t, {0, 3, 0}, 0.5f).SetEase(Ease::InOutSine);
  DOBlendableMoveBy(t, {-1, 0, 0}, 1).SetLoops(2, LoopType::Yoyo);  // goes and comes back
  test::RunFor(world, 0.5, test::kExactFrame);
  EXPECT_NEAR(t.position().y, 4, 1e-5f);
  test::RunFor(world, 1.5, test::kExactFrame);
  EXPECT_NEAR(t.position().x, 3, 1e-5f);
  EXPECT_NEAR(t.position().y, 4, 1e-5f);
}

TEST_F(TweenTest, PathGoesThroughItsWaypointsAtEvenSpeed) {
  const CatmullRomPath path({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
  const glm::vec3 middle = path.PointAt(0.5f);  // symmetric path: half the length is the middle point
  EXPECT_NEAR(middle.x, 1, 1e-4f);
  EXPECT_NEAR(middle.y, 1, 1e-4f);

  Transform& t = world.CreateObject().transform();
  // The path starts at the object's current position, here the origin, so two waypoints give the
  // same three-point curve as above.
  DOPath(t, {{1, 1, 0}, {2, 0, 0}}, 1).SetEase(Ease::Linear);
  test::RunFor(world, 0.5, test::kExactFrame);
  EXPECT_NEAR(t.position().x, 1, 1e-3f);
  EXPECT_NEAR(t.position().y, 1, 1e-3f);
  test::RunFor(world, 0.5, test::kExactFrame);
  EXPECT_NEAR(t.position().x, 2, 1e-5f);
  EXPECT_NEAR(t.position().y, 0, 1e-5f);
}

}  // namespace
}  // namespace rw
