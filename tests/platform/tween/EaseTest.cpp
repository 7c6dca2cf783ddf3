/*
 * Checks EaseAt for each listed curve at its ends and outside the 0 to 1 range, then pins single
 * curves to values worked out from their formulas. Two closing tests cover the meeting point of
 * the in-out halves and the curves that leave the 0 to 1 range on purpose.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/tween/Ease.h"

namespace platform {
namespace {

class EveryEase : public ::testing::TestWithParam<Ease> {};

TEST_P(EveryEase, EndsAreExactAndApproached) {
    const Ease ease = GetParam();
    EXPECT_EQ(EaseAt(ease, 0), 0.0f);
    EXPECT_EQ(EaseAt(ease, 1), 1.0f);
    // The curve itself must meet its ends, not only the clamp.
    EXPECT_NEAR(EaseAt(ease, 1e-6f), 0.0f, 0.01f);
    // The wide tolerance is needed by curves that do not quite reach their ends: the usual
    // exponential ease-in starts at 2^-10, about 0.001, and a circular ease-out is already at
    // 0.0014 here.
    EXPECT_NEAR(EaseAt(ease, 1 - 1e-6f), 1.0f, 0.01f);
}

TEST_P(EveryEase, ClampsOutsideTheUnitRange) {
    const Ease ease = GetParam();
    EXPECT_EQ(EaseAt(ease, -0.5f), 0.0f);
    EXPECT_EQ(EaseAt(ease, 2.0f), 1.0f);
    // NaN compares false with any bound, so a plain pair of range checks would let it through; it
    // must count as the start.
    EXPECT_EQ(EaseAt(ease, std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Eases, EveryEase,
                         ::testing::Values(Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InQuad,
                                           Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                                           Ease::InOutCubic, Ease::InQuart, Ease::OutQuart, Ease::InOutQuart,
                                           Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, Ease::InExpo, Ease::OutExpo,
                                           Ease::InOutExpo, Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, Ease::InBack,
                                           Ease::OutBack, Ease::InOutBack, Ease::InElastic, Ease::OutElastic,
                                           Ease::InOutElastic, Ease::InBounce, Ease::OutBounce, Ease::InOutBounce));

struct Midpoint {
    Ease ease;
    // Often 0.5, but in-out curves use 0.25 or 0.75, since at 0.5 they all give 0.5 and would not
    // be told apart.
    float t;
    float expected;
};

TEST(EaseAt, KnownValues) {
    // An out curve is its in curve turned around, so at 0.5 the pair adds up to 1: for bounce,
    // 0.765625 + 0.234375. OutElastic is sampled at 0.075, where its sine term is zero and leaves
    // exactly 1.
    const Midpoint cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.25f, (1 - std::sqrt(0.5f)) / 2},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutElastic, 0.075f, 1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(EaseAt(c.ease, c.t), c.expected, 1e-5f) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
    }
}

TEST(EaseAt, InOutCurvesPassTheMiddleAtHalfTime) {
    for (Ease ease : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                      Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce}) {
        // The two halves are separate formulas that meet here, so a mismatch would show as a jump
        // in mid-motion.
        EXPECT_NEAR(EaseAt(ease, 0.5f), 0.5f, 1e-5f) << "ease " << static_cast<int>(ease);
    }
}

TEST(EaseAt, BackAndElasticOvershoot) {
    // The clamp must apply to time and not to the result: InBack gives about -0.08 here, and
    // OutElastic about 1.25 at 0.1.
    EXPECT_LT(EaseAt(Ease::InBack, 0.3f), 0.0f);
    EXPECT_GT(EaseAt(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_GT(EaseAt(Ease::OutElastic, 0.1f), 1.0f);
    EXPECT_LT(EaseAt(Ease::InElastic, 0.9f), 0.0f);
}

}  // namespace
}  // namespace platform
