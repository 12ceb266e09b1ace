// HoldAim - where to put a finger so that a held weapon ends up over a cell:
// the held weapon follows the screen point at the hold depth plus the held
// weapon's world offset, and the placement system previews the tile that lies
// on the camera's line through the weapon. Used by the bot and the scene
// tests; reads the scene's GameStat, changes nothing. Screen pixels.
#pragma once

#include "backpack/GameStat.h"
#include "platform/core/Math.h"

namespace kro::content {

// The screen point of a world position through the scene camera.
[[nodiscard]] platform::Vec2 ScreenPointOf(const BackPack::GameStat& stat, const platform::Vec3& world);
// Where the held weapon settles for a finger at screen point p.
[[nodiscard]] platform::Vec3 HeldWeaponTarget(const BackPack::GameStat& stat,
                                              const platform::Vec2& screenPoint);
// The finger position that makes the held weapon hover over the world point.
[[nodiscard]] platform::Vec2 FingerForHover(const BackPack::GameStat& stat, const platform::Vec3& world);

}  // namespace kro::content
