// KiteSteering - where a skilled player walks on a battle floor.
//
// Such a player keeps the nearest enemies at about the guns' reach: backs off
// when they close in, walks back towards them when they fall behind, and
// otherwise circles round the crowd rather than running straight from it, so
// the guns keep firing and the gunman is never cornered. The arena's walls
// pull the circle back towards the open middle. With no enemy close it goes
// for the nearest pickup in sight, and with none of those it walks the
// battle pilot's loop. Pure math on world positions (y ignored), so the
// same positions always give the same direction.
#pragma once

#include <span>

#include "platform/core/Math.h"

namespace kro::bot {

struct KiteSituation {
    platform::Vec3 player{0, 0, 0};
    std::span<const platform::Vec3> enemies;  // the living ones
    std::span<const platform::Vec3> pickups;  // lying on the floor, not yet collected
    float kiteDistance = 5.0F;                // world units the nearest enemy should be kept at
    float loopSign = 1.0F;                    // 1 circles counter-clockwise (seen from above), -1 clockwise
};

// A unit vector on the floor plane.
[[nodiscard]] platform::Vec3 KiteDirection(const KiteSituation& situation);

}  // namespace kro::bot
