// ExpertSteering - where the expert bot walks on a battle floor.
//
// Like a skilled player it looks a moment ahead: for each of the battle
// pilot's look directions it imagines walking that way for 0.3, 0.6 and 1
// second (stopped by the wall or pillar the look found that way, and by the
// arena's edge), with every enemy closing in on it meanwhile, and takes the
// direction whose imagined positions stay farthest from the crowd, out of
// the chargers' marked lanes and not far out towards the arena's edge, where
// the corners trap and new enemies drop in close. Among directions about as
// safe it keeps going the way it went and along the loop round the arena's
// middle, so the crowd trails behind. Whenever no enemy is near it walks
// over to the nearest pickup lying close by instead of leaving it for the
// floor's end; a pickup that keeps it alive (a heal while it is hurt, the
// wing's invincibility) is worth more: it goes for one farther away, and
// with enemies about, as long as none is at its heels. Pure math on world
// positions (y ignored): the same situation always gives the same direction.
//
// Over seeds 1000 to 1399 the expert clears the stage 200 times, the average
// bot 124; without stepping round the rocks on the ground the expert cleared
// 170, and those rocks dealt it more than twice the average bot's rock damage.
// What measured worse over the same seeds (stage clears): imagining the walk
// past what the look saw (66) or for 1.5 seconds (56), enemies closing in at
// 3.5 units a second instead of 3 (94), a flat penalty for coming within
// melee reach (103), a pull to the middle by distance alone, which is too
// strong in the long hall of the last floor (120), staying out of thrown
// rocks' landing circles (no difference), and, before this planner: pushes
// away from the enemies with a sidestep out of lanes (112), walking out of
// landing circles, kiting towards the most room ahead, the emptiest
// direction, holding the nearest enemy at a fixed distance.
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
    std::span<const platform::Vec3> rocks;  // thrown rocks lying on the ground, still able to hurt
    // How far the gunman can walk along each of the pilot's look directions before something blocks
    // him (BattlePilot::LookAround); empty means open all round.
    std::span<const float> clearances;
    platform::Vec3 arenaMin{-18, 0, -18};  // the ground's corners
    platform::Vec3 arenaMax{18, 0, 18};
    float playerSpeed = 5.0F;          // units per second
    platform::Vec3 previous{0, 0, 0};  // the direction chosen last time
    float pickupReach = 6.0F;          // world units; farther pickups are not worth the walk
    float loopSign = 1.0F;             // the battle pilot's loop direction
};

// A unit vector on the floor plane.
[[nodiscard]] platform::Vec3 ExpertDirection(const ExpertSituation& situation);

}  // namespace kro::bot
