// GrenadeThrow - the launch of a thrown grenade.
//
// The grenade leaves along the muzzle's forward turned toward world up by the
// throw angle (never past straight up), pushed in proportion to the distance
// to the target so that near and far targets are both reached.
#pragma once

#include "platform/core/Math.h"

namespace kro::Battle::GrenadeThrow {

inline constexpr float ADDFORCE_DISTANCE_FIXPOWER = 0.4F;

// `from` turned toward `to` by at most maxDegrees, keeping the length of `from`.
[[nodiscard]] platform::Vec3 RotateTowards(const platform::Vec3& from, const platform::Vec3& to,
                                           float maxDegrees);

// The impulse given to the grenade's body (units of momentum).
[[nodiscard]] platform::Vec3 LaunchImpulse(const platform::Vec3& muzzleForward, float throwAngleDegrees,
                                           float throwPower, float distanceToTarget);

}  // namespace kro::Battle::GrenadeThrow
