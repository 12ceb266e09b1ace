#include "platform/render/DottedRing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace platform {
namespace {

// Eight corners read as round at the few pixels a dot covers on screen.
constexpr int kDotCorners = 8;
constexpr float kTwoPi = 2.0F * std::numbers::pi_v<float>;

struct Plane {
    Vec3 point;
    Vec3 normal;  // towards the mesh's front
};

std::optional<Plane> MeshPlane(const Mesh& mesh, const Mat4& localToWorld) {
    const auto count = static_cast<std::size_t>(mesh.VertexCount());
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        std::array<Vec3, 3> p{};
        bool valid = true;
        for (std::size_t k = 0; k < 3; ++k) {
            const int index = mesh.triangles[i + k];
            valid = valid && index >= 0 && static_cast<std::size_t>(index) < count;
            if (valid) p[k] = Vec3(localToWorld * Vec4(mesh.vertices[static_cast<std::size_t>(index)], 1.0F));
        }
        if (!valid) continue;
        const Vec3 normal = glm::cross(p[1] - p[0], p[2] - p[0]);
        if (glm::dot(normal, normal) > 1e-12F) return Plane{p[0], glm::normalize(normal)};
    }
    return std::nullopt;
}

// Whether a point of the mesh's plane (in the mesh's own space) lies on one of its triangles.
bool OnMesh(const Mesh& mesh, Vec3 point) {
    const auto count = static_cast<std::size_t>(mesh.VertexCount());
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const int ia = mesh.triangles[i];
        const int ib = mesh.triangles[i + 1];
        const int ic = mesh.triangles[i + 2];
        if (std::min({ia, ib, ic}) < 0 || static_cast<std::size_t>(std::max({ia, ib, ic})) >= count) continue;
        const Vec3 a = mesh.vertices[static_cast<std::size_t>(ia)];
        const Vec3 b = mesh.vertices[static_cast<std::size_t>(ib)];
        const Vec3 c = mesh.vertices[static_cast<std::size_t>(ic)];
        const Vec3 normal = glm::cross(b - a, c - a);
        const float area = glm::dot(normal, normal);
        if (area <= 1e-12F) continue;
        // Barycentric weights from the signed areas of the three sub-triangles around the point.
        const float u = glm::dot(glm::cross(c - b, point - b), normal);
        const float v = glm::dot(glm::cross(a - c, point - c), normal);
        const float w = glm::dot(glm::cross(b - a, point - a), normal);
        if (u >= 0 && v >= 0 && w >= 0) return true;
    }
    return false;
}

}  // namespace

void AppendDottedRing(const Mesh& mesh, const Mat4& localToWorld, const DottedRingShading& shading,
                      float radius, Vec3 centre, const WorldTriangle& look, WorldGeometry& out) {
    if (!(radius > 0) || !(shading.dotRadius > 0)) return;
    const std::optional<Plane> plane = MeshPlane(mesh, localToWorld);
    if (!plane) return;
    const Vec3 n = plane->normal;
    const Vec3 onPlane = centre - glm::dot(centre - plane->point, n) * n;
    // A circle that passes the mesh by (or encloses all of it) has no dot on it: skipped before counting
    // dots, since a huge radius would mean countless dots.
    const Bounds bounds = mesh.GetBounds().Transformed(localToWorld);
    const float reach = glm::length(bounds.extents);
    const float distance = glm::distance(onPlane, bounds.center);
    if (radius > distance + reach || radius < distance - reach) return;
    // u and v span the plane with cross(u, v) = n, so dots wound from u towards v face the mesh's front.
    const Vec3 helper = std::abs(n.y) < 0.9F ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
    const Vec3 u = glm::normalize(glm::cross(n, helper));
    const Vec3 v = glm::cross(n, u);

    const float spacing = std::max(shading.dotSpacing, 2.0F * shading.dotRadius);
    const int dots = std::max(3, static_cast<int>(std::lround(kTwoPi * radius / spacing)));
    const Mat4 worldToLocal = glm::inverse(localToWorld);
    std::array<Vec3, kDotCorners> corner{};
    for (int k = 0; k < kDotCorners; ++k) {
        const float angle = kTwoPi * static_cast<float>(k) / kDotCorners;
        corner[static_cast<std::size_t>(k)] = shading.dotRadius * (std::cos(angle) * u + std::sin(angle) * v);
    }
    WorldTriangle triangle = look;
    triangle.decal = true;
    for (int i = 0; i < dots; ++i) {
        const float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(dots);
        const Vec3 dot = onPlane + radius * (std::cos(angle) * u + std::sin(angle) * v);
        if (!OnMesh(mesh, Vec3(worldToLocal * Vec4(dot, 1.0F)))) continue;
        for (std::size_t k = 1; k + 1 < corner.size(); ++k) {
            triangle.position = {dot + corner[0], dot + corner[k], dot + corner[k + 1]};
            out.Add(triangle);
        }
    }
}

}  // namespace platform
