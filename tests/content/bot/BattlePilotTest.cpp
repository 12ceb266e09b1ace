/*
 * Checks how the bot turns a wanted direction into one it can walk. Walls are reduced to a free
 * distance per look direction, and ClearDirection picks a heading from those distances and the
 * wish.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "content/bot/BattlePilot.h"

namespace kro::bot {
namespace {

// A straight wall: the points where position · normal reaches distance, seen from the origin.
struct Wall {
    platform::Vec3 normal;  // unit, pointing from the bot toward the wall
    float distance;
};

// Along a look direction a wall is met at its distance divided by the cosine of the angle to its
// normal: a wall 0.6 away, looked at 60 degrees off, is 1.2 away. Directions parallel to the wall
// or leading away never meet it, and skipping them also avoids dividing by nearly zero. The
// nearest wall wins, capped at kLookAhead.
BattlePilot::Clearances Around(const std::vector<Wall>& walls) {
    BattlePilot::Clearances clearances{};
    for (int i = 0; i < BattlePilot::kLookDirections; ++i) {
        const platform::Vec3 direction = BattlePilot::LookDirection(i);
        float free = BattlePilot::kLookAhead;
        for (const Wall& wall : walls) {
            const float towards = glm::dot(direction, wall.normal);
            if (towards > 1e-4F) free = std::min(free, wall.distance / towards);
        }
        clearances[static_cast<std::size_t>(i)] = free;
    }
    return clearances;
}

struct ClearCase {
    const char* name;
    std::vector<Wall> walls;
    platform::Vec3 wanted;
    platform::Vec3 mustNotHead;  // the chosen direction keeps away from this one
    float mostAlong;             // ... at most this much along it
};

TEST(BattlePilotClearDirection, KeepsOffWallsAndOutOfCorners) {
    const platform::Vec3 east{1, 0, 0};
    const platform::Vec3 south{0, 0, -1};
    const platform::Vec3 intoCorner = glm::normalize(east + south);
    const ClearCase cases[] = {
        {"a wall a step ahead turns it aside", {{east, 0.6F}}, east, east, 0.4F},
        {"a wall far ahead does not", {{east, 4.9F}}, east, -east, -0.9F},
        {"pressed into a corner it turns out", {{east, 0.7F}, {south, 0.7F}}, intoCorner, intoCorner, 0.0F},
        {"pushed along a wall it slides along it", {{east, 0.6F}}, glm::normalize(east + south), east, 0.4F},
    };
    for (const ClearCase& c : cases) {
        const platform::Vec3 chosen = BattlePilot::ClearDirection(c.wanted, Around(c.walls));
        EXPECT_NEAR(glm::length(chosen), 1.0F, 1e-4F) << c.name;
        // A limit of 0.4 means at least about 66 degrees off the wall. The far wall case names the
        // opposite direction with -0.9, which forces the choice to stay close to east.
        EXPECT_LE(glm::dot(chosen, c.mustNotHead), c.mostAlong) << c.name;
    }
}

TEST(BattlePilotClearDirection, InTheOpenGoesWhereItWants) {
    const BattlePilot::Clearances open = Around({});
    for (const platform::Vec3 wanted :
         {platform::Vec3{1, 0, 0}, glm::normalize(platform::Vec3{-0.3F, 0, 0.8F})}) {
        const platform::Vec3 chosen = BattlePilot::ClearDirection(wanted, open);
        // Allows half the angle between neighbouring look directions, the most a wish can lie from
        // the nearest one.
        EXPECT_GT(glm::dot(chosen, wanted),
                  std::cos(glm::pi<float>() / BattlePilot::kLookDirections) - 1e-4F);
    }
}

}  // namespace
}  // namespace kro::bot
