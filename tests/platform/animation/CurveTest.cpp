/*
 * Checks keyframe curves and the interpolation helpers against values worked out by hand. Curves
 * are tested for their shape between keys, for what they return outside them, and for keeping keys
 * sorted; the helpers for blending vectors, rotations and plain numbers, including factors outside
 * 0 to 1.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/animation/Curve.h"
#include "platform/animation/Interpolation.h"

namespace {

using platform::Curve;
using platform::Keyframe;

// A key lists time, value, arriving slope and leaving slope. A segment uses the leaving slope of
// its first key and the arriving slope of its second, so the outer two zeros play no part here.
TEST(Curve, SegmentsAreCubicHermiteThroughTheKeysWithTheirTangents) {
    // From (0, 0) leaving with slope 1 to (2, 4) arriving with slope -2.
    const Curve curve({{0, 0, 0, 1}, {2, 4, -2, 0}});
    // s = t / 2; value = h01 * 4 + h10 * 2 * 1 + h11 * 2 * (-2).
    // t = 0.5: s = 0.25, h10 = 0.140625, h01 = 0.15625, h11 = -0.046875 -> 0.625 + 0.28125 + 0.1875 = 1.09375
    EXPECT_NEAR(curve.Evaluate(0.5F), 1.09375F, 1e-5F);
    // t = 1: s = 0.5, h10 = 0.125, h01 = 0.5, h11 = -0.125 -> 2 + 0.25 + 0.5 = 2.75
    EXPECT_NEAR(curve.Evaluate(1.0F), 2.75F, 1e-5F);
    // t = 1.5: s = 0.75, h10 = 0.046875, h01 = 0.84375, h11 = -0.140625 -> 3.375 + 0.09375 + 0.5625 = 4.03125
    EXPECT_NEAR(curve.Evaluate(1.5F), 4.03125F, 1e-5F);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0F), 0.0F);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0F), 4.0F);
}

TEST(Curve, StandardShapesOnTheUnitSquare) {
    // Steps of 0.125 are exact in binary, so the loop does reach t = 1.
    for (float t = 0; t <= 1.0F; t += 0.125F) {
        EXPECT_NEAR(Curve::Linear().Evaluate(t), t, 1e-5F) << t;
        EXPECT_NEAR(Curve::EaseInOut().Evaluate(t), t * t * (3 - 2 * t), 1e-5F) << t;
        EXPECT_NEAR(Curve::EaseIn().Evaluate(t), t * t, 1e-5F) << t;
        EXPECT_NEAR(Curve::EaseOut().Evaluate(t), 1 - (1 - t) * (1 - t), 1e-5F) << t;
    }
    EXPECT_NEAR(Curve::EaseInOut(0, 10, 4, 20).Evaluate(2), 15.0F, 1e-5F) << "any range, same shape";
    // A quarter of the way along, the eased share is 0.25 * 0.25 = 0.0625, and 10 + 0.0625 * 10 =
    // 10.625.
    EXPECT_NEAR(Curve::EaseIn(0, 10, 4, 20).Evaluate(1), 10.625F, 1e-5F);
}

TEST(Curve, HoldsTheEndValuesOutsideTheKeys) {
    const Curve curve = Curve::EaseInOut(1, 2, 3, 5);
    EXPECT_FLOAT_EQ(curve.Evaluate(-10), 2);
    EXPECT_FLOAT_EQ(curve.Evaluate(10), 5);
    EXPECT_FLOAT_EQ(Curve().Evaluate(0.5F), 0) << "no keys";
    EXPECT_FLOAT_EQ(Curve({{0.5F, 7, 0, 0}}).Evaluate(0), 7) << "one key";
}

TEST(Curve, InfiniteTangentMakesAStep) {
    const float inf = std::numeric_limits<float>::infinity();
    // An infinite leaving slope holds the value 1 right up to the next key, where it jumps to 3.
    const Curve curve({{0, 1, 0, inf}, {1, 3, 0, 0}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.99F), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 3);
}

TEST(Curve, AddedKeysKeepTimeOrder) {
    Curve curve;
    // The keys go in as 1, 0, 0.5, so the last one has to be inserted between the others.
    curve.AddKey({1, 10, 0, 0});
    curve.AddKey({0, 0, 0, 0});
    curve.AddKey({0.5F, 5, 10, 10});
    ASSERT_EQ(curve.Keys().size(), 3U);
    EXPECT_FLOAT_EQ(curve.Keys()[1].time, 0.5F);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5F), 5);
}

TEST(Interpolation, VectorSlerpTurnsByAngleAndBlendsLength) {
    // Half way between lengths 10 and 20 is 15, and half of the right angle gives equal x and z.
    const platform::Vec3 v = platform::Slerp(platform::Vec3(10, 0, 0), platform::Vec3(0, 0, 20), 0.5F);
    EXPECT_NEAR(glm::length(v), 15.0F, 1e-4F);
    EXPECT_NEAR(v.x, v.z, 1e-4F);
    EXPECT_NEAR(v.y, 0, 1e-5F);
    // A factor of 3 is clamped to 1 and so returns the end vector.
    const platform::Vec3 clamped = platform::Slerp(platform::Vec3(1, 0, 0), platform::Vec3(0, 1, 0), 3.0F);
    EXPECT_NEAR(glm::distance(clamped, platform::Vec3(0, 1, 0)), 0, 1e-5F);
    // A straight blend of opposite vectors would give zero here, with no direction left to turn.
    const platform::Vec3 across = platform::Slerp(platform::Vec3(1, 0, 0), platform::Vec3(-1, 0, 0), 0.5F);
    EXPECT_NEAR(glm::length(across), 1.0F, 1e-4F)
        << "opposite directions still turn, not shrink through zero";
    EXPECT_NEAR(across.x, 0, 1e-4F);
}

TEST(Interpolation, RotationBlendsTakeTheShortWayAndClamp) {
    const platform::Quat a = platform::EulerDegrees(0, 0, 0);
    const platform::Quat b = platform::EulerDegrees(0, 90, 0);
    const platform::Quat half = platform::Slerp(a, b, 0.5F);
    EXPECT_NEAR(platform::ToEulerDegrees(half).y, 45.0F, 1e-3F);
    // A quaternion and its negative describe the same rotation, so the blend must not take the
    // long way round.
    EXPECT_NEAR(platform::ToEulerDegrees(platform::Slerp(a, -b, 0.5F)).y, 45.0F, 1e-3F)
        << "the same rotation, negated";
    EXPECT_NEAR(platform::ToEulerDegrees(platform::Nlerp(a, b, 0.5F)).y, 45.0F, 1e-3F);
    EXPECT_NEAR(platform::ToEulerDegrees(platform::Slerp(a, b, 2.0F)).y, 90.0F, 1e-3F);
    // The factor -1 is clamped to 0, which gives the start value.
    EXPECT_FLOAT_EQ(platform::Lerp(2.0F, 4.0F, -1.0F), 2.0F);
    EXPECT_FLOAT_EQ(platform::InverseLerp(2.0F, 4.0F, 3.0F), 0.5F);
}

}  // namespace
