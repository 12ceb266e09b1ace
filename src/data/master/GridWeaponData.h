// GridWeaponData - an item's shape in the backpack grid: one list of cell
// offsets per rotation index, plus where the item sits while parked or shown
// in the shop. Shared by every tier record that points at it; never changed
// while the game runs.
#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace kro::Common {

// The cells one rotation covers: offset (a, b) covers cell (x + a, y, z + b) of anchor (x, y, z).
struct GridWeaponPosition {
    std::vector<platform::Vec2i> gridPositions;
};

struct GridWeaponData {
    std::vector<GridWeaponPosition> gridWeaponPositions;  // index: rotation
    platform::Vec3 temporaryScale{1, 1, 1};               // scale while parked
    platform::Vec3 temporaryOffset{0, 0, 0};              // world offset from the parking slot
    platform::Vec3 shopOffset{0, 0, 0};                   // world offset from a shop slot's weapon root
    bool isBuff = false;                                  // an attachment, not a gun
};

}  // namespace kro::Common
