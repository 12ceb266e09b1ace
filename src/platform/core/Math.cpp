/*
 * Converts between Euler angles, quaternions and view directions, with fallbacks where an angle or
 * axis is undefined.
 */
#include "platform/core/Math.h"

#include <glm/gtc/matrix_transform.hpp>

namespace platform {

Quat EulerDegrees(float x, float y, float z) {
    const Quat qx = glm::angleAxis(glm::radians(x), kRight);
    const Quat qy = glm::angleAxis(glm::radians(y), kUp);
    const Quat qz = glm::angleAxis(glm::radians(z), kForward);
    return qy * qx * qz;
}

Vec3 ToEulerDegrees(const Quat& q) {
    // Inverse of EulerDegrees (y * x * z order).
    const Mat4 m = glm::mat4_cast(q);
    // Rounding can push the value just past 1, where asin would return NaN.
    const float sinX = glm::clamp(-m[2][1], -1.0F, 1.0F);
    const float x = std::asin(sinX);
    float y = 0;
    float z = 0;
    if (std::abs(sinX) < 0.9999F) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near 90 degrees of x, y and z turn about the same axis, so y takes the whole turn: (90,
        // 30, 10) comes back as (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return glm::degrees(Vec3(x, y, z));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    if (glm::dot(forward, forward) < 1e-12F) return {1, 0, 0, 0};
    const Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    // With up parallel to forward the cross product vanishes, so another axis has to supply the
    // right vector.
    if (glm::dot(r, r) < 1e-12F) r = glm::cross(kForward, f);
    if (glm::dot(r, r) < 1e-12F) r = kRight;
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 basis(r, u, f);
    return glm::normalize(glm::quat_cast(basis));
}

}  // namespace platform
