// Collider outlines for debug drawing.
#include <array>
#include <cmath>
#include <numbers>

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/detail/WorldImpl.h"

namespace platform {
namespace {

// Segments of a full circle; a half circle uses half as many, so both advance 22.5 degrees per
// segment.
constexpr int kCircleSegments = 16;
const Vec4 kStaticColor{0.6F, 0.6F, 0.6F, 1.0F};
const Vec4 kTriggerColor{1.0F, 0.85F, 0.1F, 1.0F};
const Vec4 kKinematicColor{0.3F, 0.5F, 1.0F, 1.0F};
const Vec4 kMovingColor{0.2F, 0.9F, 0.3F, 1.0F};

Vec4 ColorOf(const Collider& collider) {
    // The trigger test comes first, so a trigger on a rigid body shows the trigger colour whatever
    // its body does.
    if (collider.IsTrigger()) return kTriggerColor;
    const RigidBody* body = collider.AttachedRigidBody();
    if (body == nullptr) return kStaticColor;
    return body->IsKinematic() ? kKinematicColor : kMovingColor;
}

// A circle of radius r around centre in the plane spanned by u and v (unit, perpendicular).
void Circle(std::vector<DebugLine>& out, const Vec3& centre, const Vec3& u, const Vec3& v, float r,
            const Vec4& color, float fromAngle = 0.0F, float span = 2.0F * std::numbers::pi_v<float>) {
    const int segments = span >= 2.0F * std::numbers::pi_v<float> ? kCircleSegments : kCircleSegments / 2;
    Vec3 previous = centre + (u * std::cos(fromAngle) + v * std::sin(fromAngle)) * r;
    for (int i = 1; i <= segments; ++i) {
        const float angle = fromAngle + span * static_cast<float>(i) / static_cast<float>(segments);
        const Vec3 next = centre + (u * std::cos(angle) + v * std::sin(angle)) * r;
        out.push_back(DebugLine{previous, next, color});
        previous = next;
    }
}

void Box(std::vector<DebugLine>& out, const BoxCollider& box, const Vec4& color) {
    const std::array<Vec3, 8> corners = box.WorldCorners();
    for (size_t i = 0; i < corners.size(); ++i) {
        for (size_t bit = 1; bit < corners.size(); bit <<= 1U) {
            // Joins corners that differ in one bit, and only from the side where that bit is
            // clear, so each of the 12 edges is drawn once. Corner 0 links to 1, 2 and 4; corner 7
            // starts no edge.
            if ((i & bit) == 0) out.push_back(DebugLine{corners[i], corners[i | bit], color});
        }
    }
}

void Sphere(std::vector<DebugLine>& out, const SphereCollider& sphere, const Vec4& color) {
    const Bounds bounds = sphere.GetBounds();
    // Relies on the sphere's world box having its radius as the x extent, so the scaling rule is
    // not repeated here.
    const float r = bounds.extents.x;
    const Quat rotation = sphere.GetTransform().Rotation();
    const Vec3 x = rotation * kRight;
    const Vec3 y = rotation * kUp;
    const Vec3 z = rotation * kForward;
    Circle(out, bounds.center, x, y, r, color);
    Circle(out, bounds.center, y, z, r, color);
    Circle(out, bounds.center, z, x, r, color);
}

void Capsule(std::vector<DebugLine>& out, const CapsuleCollider& capsule, const Vec4& color) {
    const Transform& transform = capsule.GetTransform();
    float r = 0;
    float half = 0;
    // Takes the same scaled dimensions as the capsule's bounds, so outline and bounds agree.
    capsule.ScaledDimensions(transform.LossyScale(), r, half);
    const Quat rotation = transform.Rotation();
    const int axis = static_cast<int>(capsule.Direction());
    const std::array<Vec3, 3> local = {kRight, kUp, kForward};
    const Vec3 along = rotation * local[static_cast<size_t>(axis)];
    // The two other axes follow in cyclic order: for direction Y, u is local Z and v is local X.
    const Vec3 u = rotation * local[static_cast<size_t>((axis + 1) % 3)];
    const Vec3 v = rotation * local[static_cast<size_t>((axis + 2) % 3)];
    const Vec3 centre = transform.TransformPoint(capsule.Center());
    const Vec3 top = centre + along * half;
    const Vec3 bottom = centre - along * half;
    const float pi = std::numbers::pi_v<float>;
    Circle(out, top, u, v, r, color);
    Circle(out, bottom, u, v, r, color);
    for (const Vec3& side : {u, v}) {
        out.push_back(DebugLine{top + side * r, bottom + side * r, color});
        out.push_back(DebugLine{top - side * r, bottom - side * r, color});
        // Angle 0 points along side and a quarter turn points along the capsule axis. The range 0
        // to pi therefore bulges outward at the top, and pi to two pi bulges the opposite way at
        // the bottom. With u and v as sides, each cap gets two crossing arcs.
        Circle(out, top, side, along, r, color, 0.0F, pi);
        Circle(out, bottom, side, along, r, color, pi, pi);
    }
}

}  // namespace

void PhysicsWorld::CollectDebugLines(std::vector<DebugLine>& out) const {
    for (const auto& state : impl->Colliders()) {
        // Skips colliders with a zero contact id, the same test by which queries reject them, so
        // the drawing shows what queries can find.
        if (state->contactId == 0) continue;
        const Collider& collider = *state->collider;
        const Vec4 color = ColorOf(collider);
        // The casts below are unchecked: a subclass must return the Shape value of its own
        // concrete type.
        switch (collider.Shape()) {
            case ColliderShape::Box:
                Box(out, static_cast<const BoxCollider&>(collider), color);
                break;
            case ColliderShape::Sphere:
                Sphere(out, static_cast<const SphereCollider&>(collider), color);
                break;
            case ColliderShape::Capsule:
                Capsule(out, static_cast<const CapsuleCollider&>(collider), color);
                break;
        }
    }
}

}  // namespace platform
