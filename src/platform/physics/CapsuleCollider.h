// CapsuleCollider - a capsule around the collider's centre along one local
// axis. height is the whole length including both caps; a height below twice
// the radius gives a sphere. The radius scales with the larger of the two
// other axes of the object's scale, the height with the capsule's own axis.
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

enum class CapsuleAxis { X = 0, Y = 1, Z = 2 };

class CapsuleCollider : public ClonedComponent<CapsuleCollider, Collider> {
public:
    CapsuleCollider() = default;
    CapsuleCollider(float capsuleRadius, float capsuleHeight)
        : radius(capsuleRadius), height(capsuleHeight) {}

    [[nodiscard]] float Radius() const noexcept { return radius; }
    void SetRadius(float value);
    [[nodiscard]] float Height() const noexcept { return height; }
    void SetHeight(float value);
    [[nodiscard]] CapsuleAxis Direction() const noexcept { return direction; }
    void SetDirection(CapsuleAxis axis);

    // Radius and half the distance between the cap centres, in world units for the given world scale.
    void ScaledDimensions(const Vec3& worldScale, float& scaledRadius, float& halfSegment) const;

    [[nodiscard]] Bounds GetBounds() const override;
    [[nodiscard]] ColliderShape Shape() const noexcept override { return ColliderShape::Capsule; }

private:
    float radius = 0.5F;
    float height = 2.0F;
    CapsuleAxis direction = CapsuleAxis::Y;
};

}  // namespace platform
