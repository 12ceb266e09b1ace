/*
 * Stores the sphere's radius, reports each change through ShapeChanged() and derives world bounds
 * from the transform.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>

#include "platform/core/Transform.h"

namespace platform {

void SphereCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

Bounds SphereCollider::GetBounds() const {
    const Transform& transform = GetTransform();
    // Absolute values keep mirrored scales positive: radius 0.5 at scale (1, -3, 2) gives 1.5.
    const Vec3 scale = glm::abs(transform.LossyScale());
    const float r = std::abs(radius) * std::max({scale.x, scale.y, scale.z});
    return Bounds{transform.TransformPoint(Center()), Vec3(r, r, r)};
}

}  // namespace platform
