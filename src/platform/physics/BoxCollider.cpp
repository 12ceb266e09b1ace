#include "platform/physics/BoxCollider.h"

#include "platform/core/Transform.h"

namespace platform {

void BoxCollider::SetSize(const Vec3& value) {
    size = value;
    ShapeChanged();
}

Bounds BoxCollider::GetBounds() const {
    const Mat4 world = GetTransform().LocalToWorldMatrix();
    const Vec3 half = glm::abs(size) * 0.5F;
    Vec3 extents(0, 0, 0);
    for (int axis = 0; axis < 3; ++axis) {
        extents[axis] = std::abs(world[0][axis]) * half.x + std::abs(world[1][axis]) * half.y +
                        std::abs(world[2][axis]) * half.z;
    }
    return Bounds{Vec3(world * Vec4(Center(), 1.0F)), extents};
}

std::array<Vec3, 8> BoxCollider::WorldCorners() const {
    const Mat4 world = GetTransform().LocalToWorldMatrix();
    std::array<Vec3, 8> corners{};
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec3 sign((i & 1U) != 0 ? 0.5F : -0.5F, (i & 2U) != 0 ? 0.5F : -0.5F,
                        (i & 4U) != 0 ? 0.5F : -0.5F);
        corners[i] = Vec3(world * Vec4(Center() + sign * size, 1.0F));
    }
    return corners;
}

}  // namespace platform
