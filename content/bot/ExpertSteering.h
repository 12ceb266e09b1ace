// ExpertSteering - where the expert bot walks on a battle floor.
//
// Like a skilled player it reads the warnings on the ground: standing in a
// charger's marked lane it is pushed sideways out of it (running ahead of a
// dash never outruns it), on the side it already leans to. Otherwise it keeps
// the enemies close to it at about the guns' reach - pushed away from the
// ones inside it, along the loop round the arena's open middle, so it neither
// runs off nor backs into a wall - and, whenever no enemy is near, it walks
// over to the nearest pickup lying close by instead of leaving it for the
// floor's end. A pickup that keeps it alive (a heal while it is hurt, the
// wing's invincibility) is worth more: it goes for one farther away, and with
// enemies about, as long as none is at its heels. Pure math on world
// positions (y ignored): the same positions always give the same direction.
//
// What measured worse over the same seeds: walking out of a thrown rock's
// landing circle (the circle lies where the gunman stood, so he is mostly out
// of it already, and the step out overrode keeping away from the crowd: 16
// stage clears of 200 instead of 66); kiting along the look direction that gets away
// from the crowd with the most room ahead (floor 4 clearly harder over 400
// runs); picking the emptiest direction in a horde (the boss floor lost);
// holding the nearest enemy at a fixed distance; circling round the crowd.
#pragma once

#include <span>

#include "platform/core/Math.h"

namespace kro::bot {

// A charger's marked lane: the rectangle it is about to dash along.
struct DangerLane {
    platform::Vec3 centre{0, 0, 0};
    platform::Vec3 forward{0, 0, 1};  // unit, along the dash
    float halfLength = 2.5F;
    float halfWidth = 0.5F;
};

struct ExpertSituation {
    platform::Vec3 player{0, 0, 0};
    std::span<const platform::Vec3> enemies;     // the living ones
    std::span<const platform::Vec3> pickups;     // lying on the floor, not yet collected
    std::span<const platform::Vec3> lifesavers;  // of those, the heals (while hurt) and the wings
    std::span<const DangerLane> lanes;
    float pickupReach = 6.0F;  // world units; farther pickups are not worth the walk
    float loopSign = 1.0F;     // the battle pilot's loop direction
};

// A unit vector on the floor plane.
[[nodiscard]] platform::Vec3 ExpertDirection(const ExpertSituation& situation);

}  // namespace kro::bot
