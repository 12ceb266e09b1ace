/*
 * Turns the local centre and size into world-space geometry through the object's matrix; a new
 * size is stored as given and flagged for a shape rebuild.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/core/Transform.h"

namespace platform {

void BoxCollider::SetSize(const Vec3& value) {
    size = value;
    ShapeChanged();
}

Bounds BoxCollider::GetBounds() const {
    return Bounds{Center(), glm::abs(size) * 0.5F}.Transformed(GetTransform().LocalToWorldMatrix());
}

std::array<Vec3, 8> BoxCollider::WorldCorners() const {
    const Mat4 world = GetTransform().LocalToWorldMatrix();
    std::array<Vec3, 8> corners{};
    for (size_t i = 0; i < corners.size(); ++i) {
        // Corner 5 (binary 101) gets the signs (+0.5, -0.5, +0.5).
        const Vec3 sign((i & 1U) != 0 ? 0.5F : -0.5F, (i & 2U) != 0 ? 0.5F : -0.5F,
                        (i & 4U) != 0 ? 0.5F : -0.5F);
        corners[i] = Vec3(world * Vec4(Center() + sign * size, 1.0F));
    }
    return corners;
}

}  // namespace platform
