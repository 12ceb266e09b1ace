// Math - the value types of positions, directions, grid cells, rotations and colours.
//
// Thin names over glm so that game code reads as the design does (Vec3,
// Quat, Vec3i). Units: world units (metres), angles in degrees where a
// function says so, rotations as unit quaternions.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Vec3i = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Rotation from Euler angles in degrees, applied z, then x, then y (the engine convention).
[[nodiscard]] Quat EulerDegrees(float x, float y, float z);
[[nodiscard]] Vec3 ToEulerDegrees(const Quat& q);
// Rotation that looks along forward with the given up direction (identity for a zero forward).
[[nodiscard]] Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));

inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kRight{1, 0, 0};

}  // namespace platform
