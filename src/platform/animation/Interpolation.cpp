/*
 * Blends numbers, vectors, colours and rotations by a parameter t. The clamped forms limit t and
 * then use the same straight-line formula as the unclamped ones. The spherical forms turn through
 * an angle at an even rate, and fall back to a straight blend where the angle or a length is too
 * small to divide by.
 */
#include "platform/animation/Interpolation.h"

#include <algorithm>
#include <cmath>

namespace platform {

float Clamp01(float value) noexcept {
    return std::clamp(value, 0.0F, 1.0F);
}

float LerpUnclamped(float a, float b, float t) noexcept {
    return a + (b - a) * t;
}
float Lerp(float a, float b, float t) noexcept {
    return LerpUnclamped(a, b, Clamp01(t));
}

float InverseLerp(float a, float b, float value) noexcept {
    // Equal ends would divide by zero. With a above b it still works: from 10 to 0, the value 4
    // gives 0.6.
    return a == b ? 0.0F : Clamp01((value - a) / (b - a));
}

Vec2 Lerp(const Vec2& a, const Vec2& b, float t) noexcept {
    return a + (b - a) * Clamp01(t);
}
Vec3 LerpUnclamped(const Vec3& a, const Vec3& b, float t) noexcept {
    return a + (b - a) * t;
}
Vec3 Lerp(const Vec3& a, const Vec3& b, float t) noexcept {
    return LerpUnclamped(a, b, Clamp01(t));
}
Rgba Lerp(const Rgba& a, const Rgba& b, float t) noexcept {
    return a + (b - a) * Clamp01(t);
}

Vec3 Slerp(const Vec3& a, const Vec3& b, float t) {
    t = Clamp01(t);
    const float lengthA = glm::length(a);
    const float lengthB = glm::length(b);
    const float length = LerpUnclamped(lengthA, lengthB, t);
    // A vector of almost no length has no direction to turn, so the blend runs straight.
    if (lengthA < 1e-6F || lengthB < 1e-6F) return LerpUnclamped(a, b, t);
    const Vec3 from = a / lengthA;
    const Vec3 to = b / lengthB;
    const float cosine = std::clamp(glm::dot(from, to), -1.0F, 1.0F);
    const float angle = std::acos(cosine);
    // Nearly parallel directions give a cross product too short to serve as an axis.
    if (angle < 1e-5F) return glm::normalize(LerpUnclamped(from, to, t)) * length;
    Vec3 axis = glm::cross(from, to);
    // X is the helper direction unless from lies close to it, where the cross product would shrink
    // towards zero; then Y is used.
    if (glm::dot(axis, axis) < 1e-12F) {
        // Opposite directions: any axis across them turns one into the other.
        axis = glm::cross(from, std::abs(from.x) < 0.9F ? Vec3(1, 0, 0) : Vec3(0, 1, 0));
    }
    const Quat turn = glm::angleAxis(angle * t, glm::normalize(axis));
    return (turn * from) * length;
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
    t = Clamp01(t);
    Quat to = b;
    float cosine = glm::dot(a, b);
    // q and -q are the same rotation, so flipping one picks the shorter arc: a dot of -0.8 (about
    // 143 degrees) becomes 0.8 (about 37).
    if (cosine < 0) {
        to = -b;
        cosine = -cosine;
    }
    // Below about 1.8 degrees the sine used as divisor nears zero, and the linear blend is
    // practically the same.
    if (cosine > 0.9995F) return Nlerp(a, to, t);
    const float angle = std::acos(std::min(cosine, 1.0F));
    const float s = std::sin(angle);
    return glm::normalize(a * (std::sin((1 - t) * angle) / s) + to * (std::sin(t * angle) / s));
}

Quat Nlerp(const Quat& a, const Quat& b, float t) {
    t = Clamp01(t);
    const Quat to = glm::dot(a, b) < 0 ? -b : b;
    return glm::normalize(
        Quat(a.w + (to.w - a.w) * t, a.x + (to.x - a.x) * t, a.y + (to.y - a.y) * t, a.z + (to.z - a.z) * t));
}

}  // namespace platform
