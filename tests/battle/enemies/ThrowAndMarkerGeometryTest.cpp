/*
 * Checks two pieces of plain geometry: the launch speed and warning time of a lobbed object, and
 * the place of a marker that points to something off screen. Both are free functions without
 * state, so each test compares results with values worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/enemies/ThrowBallistics.h"
#include "battle/enemies/WarningMarkerPlacement.h"

namespace kro::Battle {
namespace {

TEST(ThrowBallistics, LobAtFortyFiveDegreesOverTenUnits) {
    // The ground distance is 10, so the speed is sqrt(9.81 * 10 / sin 90°) = 9.905 and the flight
    // lasts 2 * 9.905 * sin 45° / 9.81 = 1.428 s. The 1 unit drop in height does not enter the
    // result.
    const ThrowLaunch launch = ComputeThrowLaunch({2, 1, 3}, {2, 0, 13}, 45.0F, -9.81F);
    EXPECT_NEAR(glm::length(launch.throwVector), 9.905F, 0.001F);
    EXPECT_NEAR(launch.throwVector.x, 0.0F, 1e-4F);
    EXPECT_NEAR(launch.throwVector.y, launch.throwVector.z, 1e-3F)
        << "45 degrees above the ground line to the target";
    EXPECT_GT(launch.throwVector.z, 0.0F);
    EXPECT_NEAR(launch.predictLifeTime, 2.428F, 0.001F) << "flight time plus the 1 s hold";
}

TEST(ThrowBallistics, ObjectLandsOnTheTargetUnderGravity) {
    const platform::Vec3 from{0, 0, 0};
    const platform::Vec3 target{-6, 0, 8};
    const ThrowLaunch launch = ComputeThrowLaunch(from, target, 60.0F, -9.81F);
    // The hold has to come off first, as predictLifeTime also covers the time before the object
    // leaves the hand.
    const float flight = launch.predictLifeTime - kThrowHoldtime;
    const platform::Vec3 landing =
        launch.throwVector * flight + platform::Vec3(0, -0.5F * 9.81F * flight * flight, 0);
    EXPECT_NEAR(landing.x, -6.0F, 1e-3F);
    EXPECT_NEAR(landing.y, 0.0F, 1e-3F);
    EXPECT_NEAR(landing.z, 8.0F, 1e-3F);
}

TEST(ThrowBallistics, TargetUnderTheThrowerShowsTheCircleForTheHoldOnly) {
    // The ground distance is 0, so there is no direction to normalise; without a special case the
    // vector could turn into NaN.
    const ThrowLaunch launch = ComputeThrowLaunch({1, 2, 1}, {1, 0, 1}, 60.0F, -9.81F);
    EXPECT_FLOAT_EQ(launch.predictLifeTime, kThrowHoldtime);
    EXPECT_TRUE(std::isfinite(launch.throwVector.x) && std::isfinite(launch.throwVector.y));
}

TEST(WarningMarkerPlacement, StaysOverPointsInsideAndSitsOnTheInsetBorderForPointsOutside) {
    const platform::Vec2 screen{1080, 1920};
    const platform::Vec2 marker{100, 100};
    const platform::Vec2 padding{10, 10};
    // Half extents of the inset rectangle: (540 - 110, 960 - 110) = (430, 850).
    struct Case {
        platform::Vec2 point;
        platform::Vec2 placed;
    };
    // Points are measured from the screen's centre. A point outside is scaled towards it by the
    // tighter axis: for (-860, 850) that is 430 / 860 = 0.5, which gives (-430, 425).
    const Case cases[] = {
        {{200, -300}, {200, -300}},  // on screen, inside the inset: over the point
        {{430, 850}, {430, 850}},    // the inset corner itself
        {{4300, 0}, {430, 0}},       // far right
        {{-860, 850}, {-430, 425}},  // left edge binds, direction kept
        {{0, -8500}, {0, -850}},     // far below
    };
    for (const Case& c : cases) {
        const platform::Vec2 placed = PlaceWarningMarker(c.point, screen, marker, padding);
        EXPECT_NEAR(placed.x, c.placed.x, 1e-3F) << c.point.x << "," << c.point.y;
        EXPECT_NEAR(placed.y, c.placed.y, 1e-3F) << c.point.x << "," << c.point.y;
    }
}

}  // namespace
}  // namespace kro::Battle
