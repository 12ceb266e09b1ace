/*
 * Checks the grenade's launch impulse and the limited turn towards a direction that tilts it
 * upwards.
 */
#include <gtest/gtest.h>

#include "battle/guns/GrenadeThrow.h"

namespace kro::Battle {
namespace {

TEST(GrenadeThrow, LaunchTurnsTheMuzzleUpByTheThrowAngleAndScalesWithDistance) {
    const platform::Vec3 impulse = GrenadeThrow::LaunchImpulse({0, 0, 1}, 70.0F, 2.0F, 5.0F);
    // The push grows in proportion to both the power of 2 and the distance of 5, so the turned
    // unit vector is multiplied by their product and the fixed factor.
    const float scale = 2.0F * 5.0F * GrenadeThrow::ADDFORCE_DISTANCE_FIXPOWER;
    EXPECT_NEAR(impulse.x, 0.0F, 1e-5F);
    EXPECT_NEAR(impulse.y, std::sin(glm::radians(70.0F)) * scale, 1e-4F);
    EXPECT_NEAR(impulse.z, std::cos(glm::radians(70.0F)) * scale, 1e-4F);
}

TEST(GrenadeThrow, TurnStopsAtStraightUpAndKeepsTheLength) {
    // Straight up is just 90 degrees away, so the remaining 30 of the 120 must not carry the
    // vector past it.
    const platform::Vec3 turned = GrenadeThrow::RotateTowards({3, 0, 0}, platform::kUp, 120.0F);
    EXPECT_NEAR(turned.x, 0.0F, 1e-4F);
    EXPECT_NEAR(turned.y, 3.0F, 1e-4F);
    const platform::Vec3 tilted = GrenadeThrow::RotateTowards({0, -1, 1}, platform::kUp, 45.0F);
    EXPECT_NEAR(glm::length(tilted), std::sqrt(2.0F), 1e-4F);
    EXPECT_NEAR(tilted.y, 0.0F, 1e-4F);  // from 45 degrees down to level
}

TEST(GrenadeThrow, TargetOnTheGunGivesNoPush) {
    // A distance of 0 makes the whole product 0, whatever the angle.
    const platform::Vec3 impulse = GrenadeThrow::LaunchImpulse({0, 0, 1}, 70.0F, 2.0F, 0.0F);
    EXPECT_FLOAT_EQ(glm::length(impulse), 0.0F);
}

}  // namespace
}  // namespace kro::Battle
