/*
 * Computes a launch impulse with stateless vector math: the muzzle direction is first turned
 * toward up by a capped angle, and the result is then scaled by power and distance.
 */
#include "battle/guns/GrenadeThrow.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace kro::Battle::GrenadeThrow {

platform::Vec3 RotateTowards(const platform::Vec3& from, const platform::Vec3& to, float maxDegrees) {
    const float length = glm::length(from);
    if (length <= 1e-5F || glm::length(to) <= 1e-5F) {
        return from;
    }
    const platform::Vec3 a = from / length;
    const platform::Vec3 b = glm::normalize(to);
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos returns
    // NaN, so it is clamped first.
    const float between = std::acos(std::clamp(glm::dot(a, b), -1.0F, 1.0F));
    const float step = std::min(glm::radians(maxDegrees), between);
    if (between <= 1e-6F) {
        return from;
    }
    platform::Vec3 axis = glm::cross(a, b);
    if (glm::length(axis) <= 1e-6F) {
        // Opposite directions: any perpendicular axis turns toward the target.
        axis = glm::cross(a, std::abs(a.y) < 0.99F ? platform::kUp : platform::kRight);
    }
    return glm::angleAxis(step, glm::normalize(axis)) * a * length;
}

platform::Vec3 LaunchImpulse(const platform::Vec3& muzzleForward, float throwAngleDegrees, float throwPower,
                             float distanceToTarget) {
    const platform::Vec3 direction = RotateTowards(muzzleForward, platform::kUp, throwAngleDegrees);
    // For a unit forward, power 1 and distance 10, the impulse has length 1 * 10 * 0.4 = 4.
    return direction * throwPower * distanceToTarget * ADDFORCE_DISTANCE_FIXPOWER;
}

}  // namespace kro::Battle::GrenadeThrow
