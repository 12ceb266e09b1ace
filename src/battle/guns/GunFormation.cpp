/*
 * Places resting guns on a fan: an entry's index becomes a fraction, and the fraction becomes a
 * turn of the carry offset about the up axis.
 */
#include "battle/guns/GunFormation.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace kro::Battle::GunFormation {

float FanFraction(int index, int entryCount) {
    const float fraction =
        entryCount > 1 ? static_cast<float>(index) / static_cast<float>(entryCount - 1) : 0.5F;
    return std::clamp(fraction, 0.0F, 1.0F);
}

platform::Vec3 RestingLocalPosition(const platform::Vec3& carryLocal, float fraction, float halfAngleRadians,
                                    const platform::Vec3& radiusScale, float restHeight) {
    const platform::Vec3 base{carryLocal.x, 0.0F, carryLocal.z};
    // Maps 0..1 onto -half..+half: 0.25 gives minus half of the half angle, 0.5 no turn.
    const float turn = (2.0F * fraction - 1.0F) * halfAngleRadians;
    const platform::Vec3 turned = glm::angleAxis(turn, platform::kUp) * base;
    return turned * radiusScale + platform::kUp * restHeight;
}

}  // namespace kro::Battle::GunFormation
