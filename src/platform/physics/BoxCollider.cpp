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

}  // namespace platform
