// ShotgunBurst - which characters one shotgun burst fires at.
//
// The burst's sphere cast returns hits in any order; the burst fires one
// bullet at each eligible character (tagged "Character", with hit points),
// nearest to the muzzle first, until the burst size is spent. Ineligible hits
// (walls, dead bodies, pickups) use up nothing.
#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace kro::Battle {

struct ShotgunCandidate {
    float distance = 0;                // muzzle to the hit object's position
    bool eligible = false;             // a live character the burst may fire at
    platform::Vec3 position{0, 0, 0};  // the character's position
};

namespace ShotgunBurst {

// Sorts `candidates` nearest first (stable) and appends to `chosen` the
// indices of at most `burstSize` eligible ones, in firing order.
void Select(std::vector<ShotgunCandidate>& candidates, int burstSize, std::vector<int>& chosen);

// Unit direction from the muzzle to a target; zero when the two coincide within 1e-5.
[[nodiscard]] platform::Vec3 DirectionTo(const platform::Vec3& muzzle, const platform::Vec3& target);

}  // namespace ShotgunBurst
}  // namespace kro::Battle
