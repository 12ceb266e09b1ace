// GunFormation - where a resting gun floats relative to its gunman.
//
// Guns rest in a fan behind the gunman: the carry point's horizontal offset,
// turned about the vertical axis, scaled per axis, at the height of the
// gunman's range sphere. Pure math on local-space vectors (world units);
// GunnerSystem calls it once per built gun.
#pragma once

#include "platform/core/Math.h"

namespace kro::Battle::GunFormation {

// Position along the fan of backpack entry `index` out of `entryCount`
// entries: 0 and 1 are the two ends, a lone entry sits in the middle (0.5).
[[nodiscard]] float FanFraction(int index, int entryCount);

// The resting point in the gunman's local space. `carryLocal` is the carry
// point's local offset (its height is ignored), `halfAngleRadians` the fan's
// half angle, `radiusScale` the per-axis scale, `restHeight` the height of the
// range sphere's centre. Entry 0 sits at -halfAngle (turned clockwise seen
// from above), the last entry at +halfAngle.
[[nodiscard]] platform::Vec3 RestingLocalPosition(const platform::Vec3& carryLocal, float fraction,
                                                  float halfAngleRadians, const platform::Vec3& radiusScale,
                                                  float restHeight);

}  // namespace kro::Battle::GunFormation
