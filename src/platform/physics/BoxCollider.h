// BoxCollider - a box of the given size (world units, before the object's
// scale) around the collider's centre, aligned with its object.
#pragma once

#include <array>

#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public ClonedComponent<BoxCollider, Collider> {
public:
    BoxCollider() = default;
    explicit BoxCollider(const Vec3& boxSize) : size(boxSize) {}

    [[nodiscard]] const Vec3& Size() const noexcept { return size; }
    void SetSize(const Vec3& value);

    [[nodiscard]] Bounds GetBounds() const override;
    [[nodiscard]] ColliderShape Shape() const noexcept override { return ColliderShape::Box; }
    // The eight corners in world space; corner i lies on the + side of axis n when bit n of i is set.
    [[nodiscard]] std::array<Vec3, 8> WorldCorners() const;

private:
    Vec3 size{1, 1, 1};
};

}  // namespace platform
