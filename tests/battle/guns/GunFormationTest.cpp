/*
 * Checks where guns rest around their carrier: FanFraction turns an entry's place in the backpack
 * into 0 to 1, and RestingLocalPosition turns the carry point by that share of the fan.
 */
#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include "battle/guns/GunFormation.h"

namespace kro::Battle {
namespace {

constexpr float kHalfAngle = glm::radians(60.0F);

void ExpectNear(const platform::Vec3& actual, const platform::Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4F);
    EXPECT_NEAR(actual.y, expected.y, 1e-4F);
    EXPECT_NEAR(actual.z, expected.z, 1e-4F);
}

TEST(GunFormation, LoneEntrySitsInTheMiddleOfTheFan) {
    // A single entry has no first and last to spread between, so it takes the middle, where the
    // carry point is not turned.
    EXPECT_FLOAT_EQ(GunFormation::FanFraction(0, 1), 0.5F);
    const auto rest = GunFormation::RestingLocalPosition({0, 3, -2}, 0.5F, kHalfAngle, {1, 1, 1}, 1.5F);
    ExpectNear(rest, {0, 1.5F, -2});  // the carry point's own height is dropped
}

TEST(GunFormation, AttachmentsLeaveGapsBetweenTheGunsAtTheEnds) {
    // Backpack entries gun, attachment, gun: the guns are entries 0 and 2 of 3.
    EXPECT_FLOAT_EQ(GunFormation::FanFraction(0, 3), 0.0F);
    EXPECT_FLOAT_EQ(GunFormation::FanFraction(1, 3), 0.5F);
    EXPECT_FLOAT_EQ(GunFormation::FanFraction(2, 3), 1.0F);
    // At a radius of 2 and 60 degrees, s is about 1.732 and c is 1; fraction 0 lies on the +x side
    // and fraction 1 mirrors it.
    const float s = std::sin(kHalfAngle) * 2.0F;
    const float c = std::cos(kHalfAngle) * 2.0F;
    ExpectNear(GunFormation::RestingLocalPosition({0, 0, -2}, 0.0F, kHalfAngle, {1, 1, 1}, 1), {s, 1, -c});
    ExpectNear(GunFormation::RestingLocalPosition({0, 0, -2}, 1.0F, kHalfAngle, {1, 1, 1}, 1), {-s, 1, -c});
}

TEST(GunFormation, FanKeepsTheDistanceAndScalesPerAxis) {
    // Fraction 0.25 is halfway between the end and the middle, a turn of 30 degrees.
    const auto turned = GunFormation::RestingLocalPosition({0, 0, -2}, 0.25F, kHalfAngle, {1, 1, 1}, 0);
    EXPECT_NEAR(glm::length(turned), 2.0F, 1e-5F);
    // The scale applies after the turn: x doubles and z halves, while the 7 leaves the given
    // height of 1 alone.
    const auto scaled = GunFormation::RestingLocalPosition({0, 0, -2}, 0.0F, kHalfAngle, {2, 7, 0.5F}, 1);
    ExpectNear(scaled, {std::sin(kHalfAngle) * 4.0F, 1, -std::cos(kHalfAngle)});
}

}  // namespace
}  // namespace kro::Battle
