// ExpertSteering - where the expert bot walks on a battle floor.
//
// Like a skilled player it reads the warnings on the ground: standing in a
// charger's marked lane it is pushed sideways out of it (running ahead of a
// dash never outruns it), on the side it already leans to. With enemies
// close it kites: of the directions that do not lead back into the crowd it
// takes the one that gets it away while leaving open space ahead and, far
// out, leads back towards the arena's middle, so it sweeps round the crowd
// instead of backing into a wall. With the enemies farther off it walks the
// loop round the middle and, whenever none is near, it walks over to the
// nearest pickup lying close by instead of leaving it for the floor's end. A
// pickup that keeps it alive (a heal while it is hurt, the wing's
// invincibility) is worth more: it goes for one farther away, and with
// enemies about, as long as none is at its heels. Pure math on world
// positions (y ignored): the same positions always give the same direction.
//
// What measured worse: walking out of a thrown rock's landing circle (the
// circle lies where the gunman stood, so he is mostly out of it already,
// and the step out overrode keeping away from the crowd); holding the
// nearest enemy at a fixed distance; circling round the crowd; picking the
// emptiest direction in a horde, which lost the boss floor.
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
    // Free walking distance along each of the battle pilot's look directions; empty when unknown.
    std::span<const float> clearances;
    float pickupReach = 6.0F;  // world units; farther pickups are not worth the walk
    float loopSign = 1.0F;     // the battle pilot's loop direction
};

// A unit vector on the floor plane.
[[nodiscard]] platform::Vec3 ExpertDirection(const ExpertSituation& situation);

}  // namespace kro::bot
