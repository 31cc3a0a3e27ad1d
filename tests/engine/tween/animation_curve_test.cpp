/*
 * Checks Hermite curves from three sides: tangents smoothed from neighbouring keys, the linear and
 * ease-in-out factories, and keys read from JSON. The first two tests build curves in code and
 * compare samples with hand-worked numbers. The last one reads through the codec, where the name
 * given to the ReadContext must lead the text of an error.
 */
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/codecs.h"
#include "engine/core/world.h"
#include "engine/tween/animation_curve.h"

namespace rw {
namespace {

// The sign of h picks the side of t. As h is also the divisor, a step of -0.001 still gives the
// slope along rising time.
float Slope(const AnimationCurve& c, float t, float h) { return (c.Evaluate(t + h) - c.Evaluate(t)) / h; }

TEST(TweenCurve, SmoothTangentsTakeTheMeanOfNeighbourSlopes) {
  // Segment slopes: 2 then 0.5, so the middle key's tangent is 1.25 on both sides.
  AnimationCurve curve({{0, 0}, {1, 2}, {3, 3}});
  for (int i = 0; i < curve.length(); ++i) curve.SmoothTangents(i, 0);
  EXPECT_FLOAT_EQ(curve[1].inTangent, 1.25f);
  EXPECT_FLOAT_EQ(curve[1].outTangent, 1.25f);
  // The curve goes through every key, with that slope on both sides of the middle one.
  for (const Keyframe& k : curve.keys()) EXPECT_FLOAT_EQ(curve.Evaluate(k.time), k.value);
  // The tolerance is wide because a finite step also picks up the bend of the segment, not just
  // the tangent at the key.
  EXPECT_NEAR(Slope(curve, 1, -1e-3f), 1.25f, 1e-2f);
  EXPECT_NEAR(Slope(curve, 1, 1e-3f), 1.25f, 1e-2f);
  // Outside the keys the end values hold.
  EXPECT_FLOAT_EQ(curve.Evaluate(-5), 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(9), 3);
}

TEST(TweenCurve, FactoriesAndHermiteSegments) {
  const AnimationCurve linear = AnimationCurve::Linear(0, 1, 2, 5);
  // The line runs from (0, 1) to (2, 5), a slope of 2, so at 0.5 it stands at 1 + 0.5 * 2 = 2.
  EXPECT_FLOAT_EQ(linear.Evaluate(0.5f), 2);
  const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  // With s = 0.25 this is 0.1875 - 0.03125 = 0.15625.
  EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);  // 3s^2 - 2s^3
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
}

TEST(TweenCurve, AuthoredKeysAsArraysOrObjects) {
  World world;
  ReadContext ctx{Assets::Of(world), "curves.json"};
  AnimationCurve curve;
  Codec<AnimationCurve>::ReadValue(
      Json::parse(R"({"keys": [[1, 1, 0, 0], [0, 0], {"time": 2, "value": 4, "inTangent": 3}]})"), curve, ctx);
  ASSERT_EQ(curve.length(), 3);
  EXPECT_FLOAT_EQ(curve[0].time, 0);  // kept in time order
  EXPECT_FLOAT_EQ(curve[2].inTangent, 3);

  struct Bad {
    const char* json;
    const char* message;
  };
  const Bad bad[] = {
      {R"({"keys": [[0, 1, 2]]})", "curves.json: /keys/0: expected a key [time, value]"},
      {R"({"keys": [{"time": 0, "slope": 1}]})", "curves.json: /keys/0/slope: unknown field"},
      {R"({"keys": ["x"]})", "curves.json: /keys/0: expected a key as an array or an object"},
  };
  for (const Bad& b : bad) {
    ReadContext fresh{Assets::Of(world), "curves.json"};
    try {
      Codec<AnimationCurve>::ReadValue(Json::parse(b.json), curve, fresh);
      // Records a failure without leaving the loop, so the remaining rows still run.
      ADD_FAILURE() << "accepted " << b.json;
    } catch (const AssetError& e) {
      EXPECT_NE(std::string(e.what()).find(b.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace rw
