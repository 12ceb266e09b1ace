// Bounds - an axis-aligned box in world or local space, as a centre and half
// extents. Renderers and colliders report their bounds with it; cameras test
// them for visibility. A default Bounds is the empty box at the origin.
#pragma once

#include "platform/core/Math.h"

namespace platform {

struct Bounds {
    Vec3 center{0, 0, 0};
    Vec3 extents{0, 0, 0};  // half the size on each axis, never negative

    [[nodiscard]] static Bounds FromMinMax(const Vec3& min, const Vec3& max) {
        return Bounds{(min + max) * 0.5F, (max - min) * 0.5F};
    }
    [[nodiscard]] Vec3 Min() const { return center - extents; }
    [[nodiscard]] Vec3 Max() const { return center + extents; }
    [[nodiscard]] Vec3 Size() const { return extents * 2.0F; }

    void Encapsulate(const Vec3& point) {
        *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
    }
    void Encapsulate(const Bounds& other) {
        *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }
    [[nodiscard]] bool Contains(const Vec3& point) const {
        const Vec3 d = glm::abs(point - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    [[nodiscard]] bool Intersects(const Bounds& other) const {
        const Vec3 d = glm::abs(other.center - center);
        const Vec3 reach = extents + other.extents;
        return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
    }
    // The box around this box after an affine transform (e.g. local to world).
    [[nodiscard]] Bounds Transformed(const Mat4& matrix) const {
        const Vec3 c = Vec3(matrix * Vec4(center, 1.0F));
        const glm::mat3 m(matrix);
        const glm::mat3 absM(glm::abs(m[0]), glm::abs(m[1]), glm::abs(m[2]));
        return Bounds{c, absM * extents};
    }
};

}  // namespace platform
