#include "battle/enemies/ThrowBallistics.h"

#include <cmath>

#include "battle/guns/GrenadeThrow.h"

namespace kro::Battle {

ThrowLaunch ComputeThrowLaunch(const platform::Vec3& from, const platform::Vec3& target,
                               float throwAngleDegrees, float gravityY) {
    platform::Vec3 h = target - from;
    h.y = 0;
    const float e = glm::length(h);
    // A target right under the thrower: the object goes straight up and down,
    // and the circle shows for the hold time alone (the flight-time formula
    // would divide zero by zero).
    if (e <= 1e-5F) return ThrowLaunch{{0, 0, 0}, kThrowHoldtime};
    const platform::Vec3 d = h / e;
    const platform::Vec3 u = GrenadeThrow::RotateTowards(d, platform::kUp, throwAngleDegrees);
    const float s = std::sqrt(e * std::abs(gravityY) / std::sin(2.0F * glm::radians(throwAngleDegrees)));
    const float cosBetween = glm::dot(d, glm::normalize(u));
    return ThrowLaunch{u * s, e / (s * cosBetween) + kThrowHoldtime};
}

}  // namespace kro::Battle
