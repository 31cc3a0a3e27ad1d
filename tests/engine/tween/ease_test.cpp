/*
 * Pins the easing functions to a table of sampled values, then checks that eases and loop types
 * can be looked up by name. The table rows carry their own Ease, so their order is free. The name
 * list is different: the round trip treats an index in kEaseNames as the enum value, so both must
 * keep the same order. The codec test takes the same names from JSON and expects an AssetError for
 * an unknown one.
 */
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/codecs.h"
#include "engine/core/world.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace rw {
namespace {

// Expected values from Robert Penner's (t, b, c, d) equations with b = 0, c = 1, d = 1.
struct EaseRow {
  Ease ease;
  float at[5];  // t = 0, 0.25, 0.5, 0.75, 1
};

// An Out row mirrors its In row as 1 - In(1 - t): OutQuad at 0.25 is 1 - 0.5625 = 0.4375. Back and
// Elastic leave the range 0 to 1 on purpose, so results must not be clamped. The ends must be
// exact for Expo too, although 2^-10, about 0.00098, is what its power gives at t = 0.
const EaseRow kPenner[] = {
    {Ease::Linear, {0, 0.25f, 0.5f, 0.75f, 1}},
    {Ease::InSine, {0, 0.07612047f, 0.2928932f, 0.6173166f, 1}},
    {Ease::OutSine, {0, 0.3826834f, 0.7071068f, 0.9238795f, 1}},
    {Ease::InOutSine, {0, 0.1464466f, 0.5f, 0.8535534f, 1}},
    {Ease::InQuad, {0, 0.0625f, 0.25f, 0.5625f, 1}},
    {Ease::OutQuad, {0, 0.4375f, 0.75f, 0.9375f, 1}},
    {Ease::InOutQuad, {0, 0.125f, 0.5f, 0.875f, 1}},
    {Ease::InCubic, {0, 0.015625f, 0.125f, 0.421875f, 1}},
    {Ease::OutCubic, {0, 0.578125f, 0.875f, 0.984375f, 1}},
    {Ease::InOutCubic, {0, 0.0625f, 0.5f, 0.9375f, 1}},
    {Ease::InQuart, {0, 0.00390625f, 0.0625f, 0.3164062f, 1}},
    {Ease::OutQuart, {0, 0.6835938f, 0.9375f, 0.9960938f, 1}},
    {Ease::InOutQuart, {0, 0.03125f, 0.5f, 0.96875f, 1}},
    {Ease::InQuint, {0, 0.0009765625f, 0.03125f, 0.2373047f, 1}},
    {Ease::OutQuint, {0, 0.7626953f, 0.96875f, 0.9990234f, 1}},
    {Ease::InOutQuint, {0, 0.015625f, 0.5f, 0.984375f, 1}},
    {Ease::InExpo, {0, 0.005524272f, 0.03125f, 0.1767767f, 1}},
    {Ease::OutExpo, {0, 0.8232233f, 0.96875f, 0.9944757f, 1}},
    {Ease::InOutExpo, {0, 0.015625f, 0.5f, 0.984375f, 1}},
    {Ease::InCirc, {0, 0.03175416f, 0.1339746f, 0.3385622f, 1}},
    {Ease::OutCirc, {0, 0.6614378f, 0.8660254f, 0.9682458f, 1}},
    {Ease::InOutCirc, {0, 0.0669873f, 0.5f, 0.9330127f, 1}},
    {Ease::InElastic, {0, -0.005524272f, -0.015625f, 0.08838835f, 1}},
    {Ease::OutElastic, {0, 0.9116117f, 1.015625f, 1.005524f, 1}},
    {Ease::InOutElastic, {0, 0.01196944f, 0.5f, 0.9880306f, 1}},
    {Ease::InBack, {0, -0.06413656f, -0.0876975f, 0.1825903f, 1}},
    {Ease::OutBack, {0, 0.8174097f, 1.087697f, 1.064137f, 1}},
    {Ease::InOutBack, {0, -0.09968184f, 0.5f, 1.099682f, 1}},
    {Ease::InBounce, {0, 0.02734375f, 0.234375f, 0.5273438f, 1}},
    {Ease::OutBounce, {0, 0.4726562f, 0.765625f, 0.9726562f, 1}},
    {Ease::InOutBounce, {0, 0.1171875f, 0.5f, 0.8828125f, 1}},
};

TEST(TweenEase, MatchesPennerAtQuarterSteps) {
  // Compares counts only: a new name in kEaseNames stops the build until the table grows by a row.
  static_assert(std::size(kPenner) == kEaseNames.size(), "every ease has a row");
  for (const EaseRow& row : kPenner)
    for (int i = 0; i < 5; ++i)
      EXPECT_NEAR(EaseValue(row.ease, i * 0.25f), row.at[i], 2e-6f) << EaseName(row.ease) << " at t=" << i * 0.25f;
}

TEST(TweenEase, NamesRoundTripAndUnknownIsEmpty) {
  for (size_t i = 0; i < kEaseNames.size(); ++i) EXPECT_EQ(EaseFromName(kEaseNames[i]), static_cast<Ease>(i));
  // The text starts with the valid name OutQuad, so a lookup that accepted a matching prefix would
  // fail here.
  EXPECT_FALSE(EaseFromName("OutQuadratic").has_value());
}

TEST(TweenEase, AuthoredByName) {
  World world;
  ReadContext ctx{Assets::Of(world), "lift.json"};
  // Starts at a value other than the expected one, so a read that left it untouched would be
  // noticed. The loop type below does the same.
  Ease ease = Ease::Linear;
  Codec<Ease>::ReadValue(Json("InOutCubic"), ease, ctx);
  EXPECT_EQ(ease, Ease::InOutCubic);
  LoopType loop = LoopType::Restart;
  Codec<LoopType>::ReadValue(Json("Yoyo"), loop, ctx);
  EXPECT_EQ(loop, LoopType::Yoyo);
  EXPECT_THROW(Codec<Ease>::ReadValue(Json("Smooth"), ease, ctx), AssetError);
}

}  // namespace
}  // namespace rw
