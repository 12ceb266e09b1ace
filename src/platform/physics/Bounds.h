// Bounds - an axis-aligned box in world space (centre and half extents), as
// reported by colliders. Units: world units.
#pragma once

#include "platform/core/Math.h"

namespace platform {

struct Bounds {
    Vec3 center{0, 0, 0};
    Vec3 extents{0, 0, 0};  // half the size on each axis, never negative

    [[nodiscard]] static Bounds FromMinMax(const Vec3& min, const Vec3& max) {
        return Bounds{(min + max) * 0.5F, (max - min) * 0.5F};
    }
    [[nodiscard]] Vec3 Size() const { return extents * 2.0F; }
    [[nodiscard]] Vec3 Min() const { return center - extents; }
    [[nodiscard]] Vec3 Max() const { return center + extents; }
    [[nodiscard]] bool Contains(const Vec3& point) const {
        const Vec3 d = glm::abs(point - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    [[nodiscard]] bool Intersects(const Bounds& other) const {
        const Vec3 d = glm::abs(other.center - center);
        const Vec3 reach = extents + other.extents;
        return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
    }
    // Grows the box so that it holds point.
    void Encapsulate(const Vec3& point) { *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point)); }
};

}  // namespace platform
