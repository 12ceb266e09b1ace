/*
 * Turns box, sphere and capsule colliders into world-space triangles for the mesh build.
 * CollectGeometry picks the colliders and hands each to the function for its shape; round shapes
 * are described as rings and share AddRevolved. All triangles end in NavGeometry::AddTriangle,
 * which fixes the winding, drops slivers and keeps the bounds, so shape code need not care about
 * corner order but must pass a point inside the shape.
 */
#include "platform/navigation/detail/NavGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"

namespace platform::navigation_detail {
namespace {

// Twelve segments make steps of 30 degrees around the axis; three cap rings make steps of 30
// degrees from pole to equator.
constexpr int kRingSegments = 12;
constexpr int kCapRings = 3;

void AddBox(const BoxCollider& box, bool canWalk, NavGeometry& out) {
    // The face table needs corners numbered by bits: bit 0 for +x, bit 1 for +y, bit 2 for +z.
    // Corner 5 is thus +x, -y, +z and belongs to the faces +x, -y and +z.
    const std::array<Vec3, 8> corner = box.WorldCorners();
    const Vec3 inside = box.GetTransform().TransformPoint(box.Center());
    // Faces as corner indices: -x, +x, -y, +y, -z, +z.
    static constexpr std::array<std::array<size_t, 4>, 6> kFaces = {
        {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}}};
    for (const auto& face : kFaces) {
        out.AddTriangle(corner[face[0]], corner[face[1]], corner[face[2]], inside, canWalk);
        out.AddTriangle(corner[face[0]], corner[face[2]], corner[face[3]], inside, canWalk);
    }
}

// A surface of revolution around the segment from bottom to top: rings of the given radii
// at the given heights (0 at bottom .. 1 at top), closed by the two end points.
void AddRevolved(const Vec3& bottom, const Vec3& top, const Vec3& u, const Vec3& v,
                 const std::vector<std::pair<float, float>>& rings, bool canWalk, NavGeometry& out) {
    const float pi = std::numbers::pi_v<float>;
    // Segment 12 lands on the angle of segment 0 again, so the loop can ask for s + 1 without
    // wrapping.
    auto point = [&](size_t ring, int segment) {
        const float angle = 2.0F * pi * static_cast<float>(segment) / kRingSegments;
        const Vec3 axis = bottom + (top - bottom) * rings[ring].first;
        return axis + (u * std::cos(angle) + v * std::sin(angle)) * rings[ring].second;
    };
    const Vec3 inside = (bottom + top) * 0.5F;
    for (size_t r = 0; r + 1 < rings.size(); ++r) {
        for (int s = 0; s < kRingSegments; ++s) {
            const Vec3 a = point(r, s);
            const Vec3 b = point(r, s + 1);
            const Vec3 c = point(r + 1, s + 1);
            const Vec3 d = point(r + 1, s);
            // At a pole the ring has no radius, or nearly none, so two corners of the quad
            // coincide and one of its two triangles has no area. AddTriangle drops it, which
            // leaves a clean fan around the pole.
            out.AddTriangle(a, b, c, inside, canWalk);
            out.AddTriangle(a, c, d, inside, canWalk);
        }
    }
}

// Seven rings run from pole to pole in steps of 30 degrees. Ring 1 lies at height (1 - cos 30) / 2
// = 0.067 with radius 0.5 r, and ring 3 is the equator at height 0.5 with radius r. World axes
// will do, since turning a sphere does not change its shape.
void AddSphere(const SphereCollider& sphere, bool canWalk, NavGeometry& out) {
    const Bounds bounds = sphere.GetBounds();
    const float r = bounds.extents.x;
    std::vector<std::pair<float, float>> rings;
    const int count = 2 * kCapRings;
    for (int i = 0; i <= count; ++i) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
        rings.emplace_back((1.0F - std::cos(angle)) * 0.5F, std::sin(angle) * r);
    }
    AddRevolved(bounds.center - kUp * r, bounds.center + kUp * r, kRight, kForward, rings, canWalk, out);
}

void AddCapsule(const CapsuleCollider& capsule, bool canWalk, NavGeometry& out) {
    const Transform& transform = capsule.GetTransform();
    float r = 0;
    float half = 0;
    capsule.ScaledDimensions(transform.LossyScale(), r, half);
    const Quat rotation = transform.Rotation();
    const std::array<Vec3, 3> axes = {rotation * kRight, rotation * kUp, rotation * kForward};
    const auto axis = static_cast<size_t>(capsule.Direction());
    const Vec3 along = axes[axis];
    const Vec3 centre = transform.TransformPoint(capsule.Center());
    // half is half the straight part without the caps, so a capsule with r = 0.5 and half = 0.5 is
    // 2 long. Ring heights are divided by this length because AddRevolved expects them from 0 to
    // 1.
    const float length = 2.0F * (half + r);
    std::vector<std::pair<float, float>> rings;
    const float halfPi = std::numbers::pi_v<float> * 0.5F;
    // With r = 0.5 and a length of 2, ring 1 at 30 degrees has height (0.5 - 0.433) / 2 = 0.034
    // and radius 0.25; the last ring is the equator at 0.25.
    for (int i = 0; i <= kCapRings; ++i) {  // bottom cap, pole to equator
        const float angle = halfPi * static_cast<float>(i) / kCapRings;
        rings.emplace_back((r - std::cos(angle) * r) / length, std::sin(angle) * r);
    }
    // Continues the same list, so the bottom equator and this first ring (0.75 in the example) are
    // joined into the straight side. With half at 0 the two rings coincide and their triangles are
    // dropped.
    for (int i = 0; i <= kCapRings; ++i) {  // top cap, equator to pole
        const float angle = halfPi * static_cast<float>(i) / kCapRings;
        rings.emplace_back((r + 2.0F * half + std::sin(angle) * r) / length, std::cos(angle) * r);
    }
    const Vec3 bottom = centre - along * (half + r);
    // The two axes after the capsule's own, counted in a circle, span its cross-section: for
    // direction 1 (up) they are forward and right.
    AddRevolved(bottom, bottom + along * length, axes[(axis + 1) % 3], axes[(axis + 2) % 3], rings, canWalk,
                out);
}

}  // namespace

void NavGeometry::AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& inside, bool canWalk) {
    const Vec3 normal = glm::cross(b - a, c - a);
    // The normal's length is twice the area, so this drops triangles below about 5e-7 square
    // units. They have no reliable direction for the winding or slope tests.
    if (glm::dot(normal, normal) <= 1e-12F) return;
    // Compares the normal with the direction from inside to the triangle's centroid. If they
    // oppose, swapping b and c below reverses the normal.
    const bool outward = glm::dot(normal, (a + b + c) / 3.0F - inside) >= 0.0F;
    const std::array<Vec3, 3> corners = {a, outward ? b : c, outward ? c : b};
    const int first = VertexCount();
    for (const Vec3& p : corners) {
        // The first vertex seeds the bounds; growing them from their zero defaults would pull the
        // origin into every build box.
        if (vertices.empty()) {
            min = p;
            max = p;
        }
        min = glm::min(min, p);
        max = glm::max(max, p);
        vertices.insert(vertices.end(), {p.x, p.y, p.z});
    }
    // Vertices are not shared between triangles, so the three just added are always consecutive.
    // walkable must grow by one with each triangle, because AreasOf reads it by triangle index.
    triangles.insert(triangles.end(), {first, first + 1, first + 2});
    walkable.push_back(canWalk ? 1 : 0);
}

void CollectGeometry(const SceneObject& root, LayerMask walkableLayers, NavGeometry& out) {
    std::vector<Collider*> colliders;
    root.GetComponentsInChildren(colliders);
    for (const Collider* collider : colliders) {
        if (!collider->IsEnabled() || collider->IsTrigger()) continue;
        // A collider outside walkableLayers is still added: its triangles keep the null area and
        // block.
        const bool canWalk = (walkableLayers & LayerBit(collider->Object().Layer())) != 0;
        // The casts below are unchecked and rely on Shape() matching the collider's real type.
        switch (collider->Shape()) {
            case ColliderShape::Box:
                AddBox(static_cast<const BoxCollider&>(*collider), canWalk, out);
                break;
            case ColliderShape::Sphere:
                AddSphere(static_cast<const SphereCollider&>(*collider), canWalk, out);
                break;
            case ColliderShape::Capsule:
                AddCapsule(static_cast<const CapsuleCollider&>(*collider), canWalk, out);
                break;
        }
    }
}

}  // namespace platform::navigation_detail
