/*
 * Turns a collider's size and world scale into a Bullet shape owned by the caller. BuildShape
 * chooses a builder by the kind of shape; each builder checks both the size as set and the size
 * after scaling, and refuses through the log if either is unusable. WorldImpl::EnsureShape
 * remembers a null result until the size or scale changes, so a refusal is not logged again every
 * step.
 */
#include "platform/physics/detail/ShapeFactory.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/detail/PhysicsState.h"

namespace platform::physics_detail {
namespace {

// Bullet keeps a collision margin inside convex hulls; thin boxes need a thinner one.
constexpr float kDefaultMargin = 0.04F;

// NaN fails the comparison by itself, but infinity would pass it, hence the separate check.
bool Positive(float v) {
    return std::isfinite(v) && v > 0.0F;
}

std::string Describe(const Vec3& v) {
    std::ostringstream text;
    text << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return text.str();
}

void Refuse(const Collider& collider, const char* kind, const std::string& what) {
    Log::Error(std::string(kind) + " on '" + collider.Object().name + "': " + what +
               "; the collider takes no part in physics until its size is positive");
}

std::unique_ptr<btCollisionShape> BuildBox(const BoxCollider& box, const Vec3& scale) {
    // A mirrored scale leaves a box unchanged, so the sign is dropped: size (2, 1, 4) at scale
    // (-1, 2, 1) gives half extents (1, 1, 2).
    const Vec3 half = glm::abs(box.Size() * scale) * 0.5F;
    // The size is checked besides the half extents because abs would turn a negative size into a
    // valid one. The half extents catch a zero or non-finite scale.
    if (!Positive(box.Size().x) || !Positive(box.Size().y) || !Positive(box.Size().z) || !Positive(half.x) ||
        !Positive(half.y) || !Positive(half.z)) {
        Refuse(box, "BoxCollider",
               "size " + Describe(box.Size()) + " at scale " + Describe(scale) +
                   " is not positive on every axis");
        return nullptr;
    }
    auto shape = std::make_unique<btBoxShape>(ToBt(half));
    // A fifth of the thinnest half extent, at most the default: 0.1 gives a margin of 0.02, and
    // from 0.2 upwards it stays 0.04. Bullet's box takes the margin out of its inner size, so the
    // outer size remains.
    shape->setMargin(std::min(kDefaultMargin, 0.2F * std::min({half.x, half.y, half.z})));
    return shape;
}

std::unique_ptr<btCollisionShape> BuildSphere(const SphereCollider& sphere, const Vec3& scale) {
    const Vec3 s = glm::abs(scale);
    // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1, 3, 2)
    // becomes 1.5. A zero on one axis is therefore accepted as long as another is not zero.
    const float radius = sphere.Radius() * std::max({s.x, s.y, s.z});
    if (!Positive(sphere.Radius()) || !Positive(radius)) {
        Refuse(sphere, "SphereCollider",
               "radius " + std::to_string(sphere.Radius()) + " at scale " + Describe(scale) +
                   " is not positive");
        return nullptr;
    }
    return std::make_unique<btSphereShape>(radius);
}

std::unique_ptr<btCollisionShape> BuildCapsule(const CapsuleCollider& capsule, const Vec3& scale) {
    float radius = 0;
    float halfSegment = 0;
    capsule.ScaledDimensions(scale, radius, halfSegment);
    // The half segment need only be finite, since zero or less is a valid case handled below.
    if (!Positive(capsule.Radius()) || !Positive(capsule.Height()) || !Positive(radius) ||
        !std::isfinite(halfSegment)) {
        Refuse(capsule, "CapsuleCollider",
               "radius " + std::to_string(capsule.Radius()) + " and height " +
                   std::to_string(capsule.Height()) + " at scale " + Describe(scale) +
                   " are not both positive");
        return nullptr;
    }
    // No straight part is left between the caps, so the capsule is a sphere.
    if (halfSegment <= 0.0F) return std::make_unique<btSphereShape>(radius);
    // Bullet has a class for each axis and takes the distance between the cap centres as height,
    // not the full length: radius 0.5 with a half segment of 0.5 passes 1 for a capsule 2 long.
    switch (capsule.Direction()) {
        case CapsuleAxis::X:
            return std::make_unique<btCapsuleShapeX>(radius, 2.0F * halfSegment);
        case CapsuleAxis::Z:
            return std::make_unique<btCapsuleShapeZ>(radius, 2.0F * halfSegment);
        case CapsuleAxis::Y:
            break;
    }
    return std::make_unique<btCapsuleShape>(radius, 2.0F * halfSegment);
}

}  // namespace

// The casts are unchecked, so Shape() must agree with the collider's real class.
std::unique_ptr<btCollisionShape> BuildShape(const Collider& collider, const Vec3& worldScale) {
    switch (collider.Shape()) {
        case ColliderShape::Box:
            return BuildBox(static_cast<const BoxCollider&>(collider), worldScale);
        case ColliderShape::Sphere:
            return BuildSphere(static_cast<const SphereCollider&>(collider), worldScale);
        case ColliderShape::Capsule:
            return BuildCapsule(static_cast<const CapsuleCollider&>(collider), worldScale);
    }
    return nullptr;
}

}  // namespace platform::physics_detail
