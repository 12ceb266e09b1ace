/*
 * Scales a capsule's radius and height to world units and builds its bounds from the result; the
 * setters store values unchecked and flag the shape for a rebuild.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

#include "platform/core/Transform.h"

namespace platform {
namespace {

int AxisIndex(CapsuleAxis axis) {
    return static_cast<int>(axis);
}

}  // namespace

void CapsuleCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    height = value;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleAxis axis) {
    direction = axis;
    ShapeChanged();
}

void CapsuleCollider::ScaledDimensions(const Vec3& worldScale, float& scaledRadius,
                                       float& halfSegment) const {
    const Vec3 s = glm::abs(worldScale);
    const int axis = AxisIndex(direction);
    // Direction Y compares the scales of Z and X. Radius 0.5, height 2 and scale (1, 3, 2) give a
    // scaled radius of 1 and a half segment of 3 - 1 = 2.
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    scaledRadius = radius * across;
    halfSegment = std::max(0.0F, height * s[axis] * 0.5F - scaledRadius);
}

Bounds CapsuleCollider::GetBounds() const {
    const Transform& transform = GetTransform();
    float r = 0;
    float halfSegment = 0;
    ScaledDimensions(transform.LossyScale(), r, halfSegment);
    Vec3 localAxis(0, 0, 0);
    localAxis[AxisIndex(direction)] = 1.0F;
    // The absolute rotated axis is the segment's extent along each world axis; the radius is then
    // added on all three.
    const Vec3 reach = glm::abs(transform.Rotation() * localAxis) * halfSegment;
    const float rr = std::abs(r);
    return Bounds{transform.TransformPoint(Center()), reach + Vec3(rr, rr, rr)};
}

}  // namespace platform
