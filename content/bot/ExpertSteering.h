// ExpertSteering - where the expert bot walks on a battle floor.
//
// Like a skilled player it keeps the enemies close to it at about the guns'
// reach - pushed away from the ones inside it, along the loop round the
// arena's open middle, so it neither runs off nor backs into a wall - and,
// whenever no enemy is near, it walks over to the nearest pickup lying close
// by instead of leaving it for the floor's end. A pickup that keeps it alive
// (a heal while it is hurt, the wing's invincibility) is worth more: it goes
// for one farther away, and with enemies about, as long as none is at its
// heels. Pure math on world positions
// (y ignored): the same positions always give the same direction.
//
// Harder kiting measured worse in this game's arenas: holding the nearest
// enemy at a fixed distance, circling round the crowd or a sideways strafe
// added to the push each cost the expert clears on the last floor, as the
// crowd closes the circle faster than the gunman walks it.
#pragma once

#include <span>

#include "platform/core/Math.h"

namespace kro::bot {

struct ExpertSituation {
    platform::Vec3 player{0, 0, 0};
    std::span<const platform::Vec3> enemies;     // the living ones
    std::span<const platform::Vec3> pickups;     // lying on the floor, not yet collected
    std::span<const platform::Vec3> lifesavers;  // of those, the heals (while hurt) and the wings
    float pickupReach = 6.0F;                    // world units; farther pickups are not worth the walk
    float loopSign = 1.0F;                       // the battle pilot's loop direction
};

// A unit vector on the floor plane.
[[nodiscard]] platform::Vec3 ExpertDirection(const ExpertSituation& situation);

}  // namespace kro::bot
