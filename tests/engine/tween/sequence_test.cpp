/*
 * Builds sequences on a real World, steps it by frames and compares values and callback logs with
 * a timeline worked out by hand. The fixture's helpers make linear float tweens and callbacks that
 * log a name with the time at which they fired. The cases cover callback order, endless and yoyo
 * loops, easing of the whole, forced completion and nesting. Tweens and callbacks hold references
 * to locals of the test, so these must stay alive for as long as a frame can still drive the
 * tween.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "support/scene.h"

namespace rw {
namespace {

class TweenSequenceTest : public ::testing::Test {
 protected:
  // Both accessors capture value by reference; the float has to outlive the tween. The linear ease
  // makes the value equal to the elapsed share of the duration.
  Tween FloatTo(float& value, float end, float duration) {
    return tweens.To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
  // Logs the clock of the frame that fires the callback, not its place on the timeline. After a
  // single 3 s frame every entry therefore ends in the same time, and only the order tells them
  // apart.
  std::function<void()> Mark(std::string name) {
    return [this, name] { events.push_back(name + "@" + std::to_string(world.time().time - t0)); };
  }

  World world;
  // Initialised from world, so it has to be declared after it.
  TweenManager& tweens = world.system<TweenManager>();
  std::vector<std::string> events;
  double t0 = 0;
};

TEST_F(TweenSequenceTest, TimelineCallbacksFireInOrderEvenWhenOneFrameJumpsPastThem) {
  struct Row {
    double step;
    std::vector<std::string> expected;
  };
  // Formats times with std::to_string just as Mark does, so that the strings can be compared
  // exactly.
  auto at = [](const char* name, double t) { return std::string(name) + "@" + std::to_string(t); };
  const Row rows[] = {
      {test::kExactFrame,
       {at("start", 0.015625), at("early", 0.25), at("b", 0.5), at("a", 1), at("cb", 1.5), at("c start", 1.5),
        at("c", 2.5), at("inner", 2.75), at("done", 2.75)}},
      {3.0,
       {at("start", 3), at("early", 3), at("b", 3), at("a", 3), at("cb", 3), at("c start", 3), at("c", 3),
        at("inner", 3), at("done", 3)}},
  };
  // Lifts the frame limit above 3 s, so that the second row really crosses the whole timeline in
  // one step.
  world.time().maximumDeltaTime = 10;
  for (const Row& row : rows) {
    events.clear();
    // The rows share one world whose clock runs on; log times are taken relative to the start of
    // the row.
    t0 = world.time().time;
    float a = 0, b = 0, c = 0;
    Sequence inner = tweens.CreateSequence();
    inner.AppendInterval(0.25f).AppendCallback(Mark("inner"));
    Sequence seq = tweens.CreateSequence();
    seq.Append(FloatTo(a, 1, 1).OnComplete(Mark("a")))                  // 0 to 1
        .Join(FloatTo(b, 1, 0.5f).OnComplete(Mark("b")))                // 0 to 0.5
        .AppendInterval(0.5f)                                           // 1 to 1.5
        .AppendCallback(Mark("cb"))                                     // 1.5
        .Append(FloatTo(c, 1, 1).OnStart(Mark("c start")).OnComplete(Mark("c")))  // 1.5 to 2.5
        .Append(inner)                                                  // 2.5 to 2.75
        .InsertCallback(0.25f, Mark("early"))
        .OnStart(Mark("start"))
        .OnComplete(Mark("done"));
    // At 1.25 the timeline is in the gap between 1 and 1.5: a and b are done and c has not begun.
    // Another 0.75 leads to 2.0, halfway through c, which runs from 1.5 to 2.5.
    if (row.step == test::kExactFrame) {
      test::RunFor(world, 1.25, test::kExactFrame);
      EXPECT_EQ(a, 1);
      EXPECT_EQ(b, 1);
      EXPECT_EQ(c, 0);  // not reached yet
      test::RunFor(world, 0.75, test::kExactFrame);
      EXPECT_FLOAT_EQ(c, 0.5f);
    }
    test::RunFor(world, 3, row.step);
    EXPECT_EQ(events, row.expected) << "step " << row.step;
    EXPECT_FALSE(seq.IsActive());
  }
}

TEST_F(TweenSequenceTest, RestartingLoopsRewindMovesOfOneTransformInOrder) {
  // The shape of a lift: wait, out, wait, back, for ever. At each new lap the first move's start
  // must win over the second's.
  Transform& t = world.CreateObject().transform();
  // The prepended wait shifts all that was added before it. One lap is: wait to 0.25, out to 1.25,
  // wait to 1.75, back to 2.75.
  Sequence seq = tweens.CreateSequence();
  seq.Append(DOMoveX(t, 4, 1).SetEase(Ease::Linear))
      .AppendInterval(0.5f)
      .Append(DOMoveX(t, 0, 1).SetEase(Ease::Linear))
      .PrependInterval(0.25f)
      .SetLoops(-1);
  int laps = 0;
  seq.OnStepComplete([&] { ++laps; });
  struct Row {
    double at;
    float x;
  };
  // 2.875 is 0.125 into the second lap, inside the first wait, so x must be 0 again. 3.5 is 0.75
  // into that lap, halfway out, so x is 2.
  const Row rows[] = {{0.75, 2}, {1.5, 4}, {2.25, 2}, {2.875, 0}, {3.5, 2}, {4.25, 4}};
  double now = 0;
  for (const Row& row : rows) {
    test::RunFor(world, row.at - now, test::kExactFrame);
    now = row.at;
    EXPECT_NEAR(t.position().x, row.x, 1e-5f) << "at " << row.at;
  }
  EXPECT_EQ(laps, 1);
  seq.Restart();
  // A frame of zero length moves no time on, yet the object must be back at the start of the first
  // move.
  world.Frame(0);
  EXPECT_NEAR(t.position().x, 0, 1e-5f);
}

TEST_F(TweenSequenceTest, YoyoSequenceComesBackAndEasesAsAWhole) {
  float value = 0;
  Sequence seq = tweens.CreateSequence();
  // The child is linear, so the ease of the sequence alone shapes the value: at half time InQuad
  // gives 0.25, and 8 * 0.25 = 2.
  seq.Append(FloatTo(value, 8, 1)).SetLoops(2, LoopType::Yoyo).SetEase(Ease::InQuad);
  test::RunFor(world, 0.5, test::kExactFrame);
  EXPECT_FLOAT_EQ(value, 8 * 0.25f);  // the sequence's ease bends the child's time
  test::RunFor(world, 1, test::kExactFrame);
  EXPECT_FLOAT_EQ(value, 8 * 0.25f);  // halfway back
  test::RunFor(world, 0.5, test::kExactFrame);
  EXPECT_FLOAT_EQ(value, 0);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequenceTest, CompleteWithoutCallbacksSkipsThemButLandsAtTheEnd) {
  for (bool withCallbacks : {true, false}) {
    float value = 0;
    int calls = 0;
    Sequence seq = tweens.CreateSequence();
    seq.AppendCallback([&] { ++calls; })
        .Append(FloatTo(value, 3, 1).OnComplete([&] { ++calls; }))
        .AppendCallback([&] { ++calls; })
        .OnComplete([&] { ++calls; });
    // Called before any frame has run, so a sequence that has not started must also reach its end.
    // The four calls are two timeline callbacks, the child's OnComplete and the sequence's own.
    seq.Complete(withCallbacks);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(calls, withCallbacks ? 4 : 0);
    EXPECT_FALSE(seq.IsActive());
  }
}

TEST_F(TweenSequenceTest, NestedTweensAreDrivenOnlyByTheirSequence) {
  float value = 0;
  Tween child = FloatTo(value, 1, 1);
  Sequence seq = tweens.CreateSequence();
  seq.AppendInterval(0.5f).Append(child).SetDelay(0.25f);
  child.Pause();  // ignored: the sequence drives it
  // The delay of 0.25 and the interval of 0.5 put the child's start at 0.75; at 1.25 it is
  // halfway.
  test::RunFor(world, 1.25, test::kExactFrame);
  EXPECT_FLOAT_EQ(value, 0.5f);
  seq.Pause();
  test::RunFor(world, 0.5, test::kExactFrame);
  EXPECT_FLOAT_EQ(value, 0.5f);
  // A paused sequence still counts as active, and its child is not counted beside it.
  EXPECT_EQ(tweens.activeCount(), 1);
}

}  // namespace
}  // namespace rw
