// Interpolation - the blends between two values that eased movements use.
//
// Lerp and Slerp clamp their parameter into 0 ... 1 (the *Unclamped forms do
// not). Slerp of vectors turns the direction by angle and blends the length
// linearly (both vectors taken from the origin); Slerp of rotations follows
// the great arc on the shorter way round; Nlerp of rotations blends linearly
// on the shorter way and normalises (cheaper, not constant speed).
#pragma once

#include "platform/core/Math.h"
#include "platform/render/Rgba.h"

namespace platform {

[[nodiscard]] float Clamp01(float value) noexcept;
[[nodiscard]] float Lerp(float a, float b, float t) noexcept;
[[nodiscard]] float LerpUnclamped(float a, float b, float t) noexcept;
// Where value lies between a and b, as 0 ... 1 (0 when a == b).
[[nodiscard]] float InverseLerp(float a, float b, float value) noexcept;
[[nodiscard]] Vec2 Lerp(const Vec2& a, const Vec2& b, float t) noexcept;
[[nodiscard]] Vec3 Lerp(const Vec3& a, const Vec3& b, float t) noexcept;
[[nodiscard]] Vec3 LerpUnclamped(const Vec3& a, const Vec3& b, float t) noexcept;
[[nodiscard]] Rgba Lerp(const Rgba& a, const Rgba& b, float t) noexcept;

[[nodiscard]] Vec3 Slerp(const Vec3& a, const Vec3& b, float t);
[[nodiscard]] Quat Slerp(const Quat& a, const Quat& b, float t);
[[nodiscard]] Quat Nlerp(const Quat& a, const Quat& b, float t);

}  // namespace platform
