// ThrowBallistics - the lob of an enemy's thrown object.
//
// The object leaves along the ground direction to the target turned up by the
// throw angle, at the speed that lands it on the target's ground point under
// gravity alone (no drag): s = sqrt(e * |g| / sin(2 * angle)), e being the
// ground distance. The warning circle lasts the flight time plus the one
// second the object is held before release. Units: world units, seconds,
// degrees.
#pragma once

#include "platform/core/Math.h"

namespace kro::Battle {

struct ThrowLaunch {
    platform::Vec3 throwVector{0, 0, 0};  // launch velocity (applied as an impulse)
    float predictLifeTime = 0.0F;         // seconds the warning circle stays
};

inline constexpr float kThrowHoldtime = 1.0F;

// `gravityY` is the world's vertical gravity (its sign does not matter).
[[nodiscard]] ThrowLaunch ComputeThrowLaunch(const platform::Vec3& from, const platform::Vec3& target,
                                             float throwAngleDegrees, float gravityY);

}  // namespace kro::Battle
