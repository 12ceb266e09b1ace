// SphereCollider - a sphere of the given radius (world units, scaled by the
// largest axis of its object's scale) around the collider's centre.
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider : public ClonedComponent<SphereCollider, Collider> {
public:
    SphereCollider() = default;
    explicit SphereCollider(float sphereRadius) : radius(sphereRadius) {}

    [[nodiscard]] float Radius() const noexcept { return radius; }
    void SetRadius(float value);

    [[nodiscard]] Bounds GetBounds() const override;
    [[nodiscard]] ColliderShape Shape() const noexcept override { return ColliderShape::Sphere; }

private:
    float radius = 0.5F;
};

}  // namespace platform
