// TileType - what a backpack tile shows; WeaponState - where a weapon is.
#pragma once

namespace kro::BackPack {

enum class TileType : int { Normal = 0, Valid = 1, InValid = 2, Put = 3, Lock = 4, Empty = 5 };

enum class WeaponState : int {
    Shop = 0,       // on a shop slot, not yet paid
    Temporary = 1,  // parked in the temporary slot, paid
    BackPack = 2,   // placed on the grid
};

}  // namespace kro::BackPack
