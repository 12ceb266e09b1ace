/*
 * Generates the vertices of simple shapes from formulas and joins them into triangles through
 * Builder. Each shape adds vertices, keeps or computes their indices, and passes those to Triangle
 * or QuadFace with a direction that points outwards, so the shape code need not care about
 * winding. Finish comes last, because tangents and bounds are computed from the completed lists.
 */
#include "platform/render/MeshPrimitives.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

// Builds a mesh vertex by vertex; triangles are turned so that their front faces the given outward direction.
class Builder {
public:
    explicit Builder(const char* name) : mesh(std::make_shared<Mesh>()) { mesh->name = name; }

    // Returns the index of the new vertex. The shapes rely on indices rising by one per call and
    // compute neighbours from them.
    int Vertex(Vec3 position, Vec3 normal, Vec2 uv) {
        mesh->vertices.push_back(position);
        mesh->normals.push_back(normal);
        mesh->uv.push_back(uv);
        return mesh->VertexCount() - 1;
    }

    void Triangle(int a, int b, int c, Vec3 outward) {
        const auto& v = mesh->vertices;
        const Vec3 face = glm::cross(v[b] - v[a], v[c] - v[a]);
        // Just the sign matters, so the outward direction may be approximate and of any length
        // above zero. Swapping two corners reverses the winding.
        if (glm::dot(face, outward) < 0) std::swap(b, c);
        mesh->triangles.insert(mesh->triangles.end(), {a, b, c});
    }

    // The corners must follow the outline in order, either way round, since the quad is split
    // along the diagonal from a to c.
    void QuadFace(int a, int b, int c, int d, Vec3 outward) {
        Triangle(a, b, c, outward);
        Triangle(a, c, d, outward);
    }

    std::shared_ptr<Mesh> Finish() {
        // Needs the normals and uv that Vertex stored, and the final triangles.
        mesh->ComputeTangents();
        mesh->ComputeBounds();
        return mesh;
    }

private:
    std::shared_ptr<Mesh> mesh;
};

constexpr float kTau = 2.0F * std::numbers::pi_v<float>;

}  // namespace

std::shared_ptr<Mesh> MeshPrimitives::Box(Vec3 size) {
    Builder b("Box");
    const Vec3 h = size * 0.5F;
    const std::array<Vec3, 3> axes = {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)};
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {1.0F, -1.0F}) {
            // Each face has four vertices of its own, 24 in total, because a shared corner could
            // hold just one normal and the edges would look rounded.
            const Vec3 n = axes[static_cast<std::size_t>(axis)] * sign;
            const Vec3 u = axes[static_cast<std::size_t>((axis + 1) % 3)];
            const Vec3 w = axes[static_cast<std::size_t>((axis + 2) % 3)];
            // The products are per component, so n * h keeps the half size along the face's axis.
            // For size (2, 4, 6) the +y face is centred at (0, 2, 0).
            const Vec3 centre = n * h;
            const Vec3 du = u * h;
            const Vec3 dw = w * h;
            const int v0 = b.Vertex(centre - du - dw, n, {0, 0});
            const int v1 = b.Vertex(centre + du - dw, n, {1, 0});
            const int v2 = b.Vertex(centre + du + dw, n, {1, 1});
            const int v3 = b.Vertex(centre - du + dw, n, {0, 1});
            b.QuadFace(v0, v1, v2, v3, n);
        }
    }
    return b.Finish();
}

std::shared_ptr<Mesh> MeshPrimitives::Sphere(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 3);
    Builder b("Sphere");
    // Both loops include their end value, giving (rings + 1) * (segments + 1) vertices. The last
    // column repeats the first column's positions with u = 1, so the texture does not run
    // backwards across the seam. Row 0 is the bottom pole.
    for (int r = 0; r <= rings; ++r) {
        const float v = static_cast<float>(r) / static_cast<float>(rings);
        const float polar = v * std::numbers::pi_v<float>;
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(segments);
            const float azimuth = u * kTau;
            const Vec3 n(std::sin(polar) * std::cos(azimuth), -std::cos(polar),
                         std::sin(polar) * std::sin(azimuth));
            b.Vertex(n * radius, n, {u, v});
        }
    }
    const int row = segments + 1;
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            // The quad's lower corners are a and a + 1, and the row above adds segments + 1. With
            // 24 segments, r = 1 and s = 2 give a = 27, and the corner above it is 52.
            const int a = r * row + s;
            // The direction through the middle of the quad serves as outward; halves keep it off
            // the poles and the seam.
            const float polar =
                (static_cast<float>(r) + 0.5F) / static_cast<float>(rings) * std::numbers::pi_v<float>;
            const float azimuth = (static_cast<float>(s) + 0.5F) / static_cast<float>(segments) * kTau;
            const Vec3 out(std::sin(polar) * std::cos(azimuth), -std::cos(polar),
                           std::sin(polar) * std::sin(azimuth));
            // The rows at the poles collapse to a point: one triangle of each quad is empty there.
            if (r != 0) b.Triangle(a, a + 1, a + row + 1, out);
            if (r != rings - 1) b.Triangle(a, a + row + 1, a + row, out);
        }
    }
    return b.Finish();
}

std::shared_ptr<Mesh> MeshPrimitives::Cylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    Builder b("Cylinder");
    const float half = height * 0.5F;
    for (int s = 0; s <= segments; ++s) {
        const float u = static_cast<float>(s) / static_cast<float>(segments);
        const Vec3 n(std::cos(u * kTau), 0, std::sin(u * kTau));
        // Vertices come in pairs, bottom at even and top at odd indices, which is why a side quad
        // starts at s * 2.
        b.Vertex(n * radius + Vec3(0, -half, 0), n, {u, 0});
        b.Vertex(n * radius + Vec3(0, half, 0), n, {u, 1});
    }
    for (int s = 0; s < segments; ++s) {
        const int a = s * 2;
        const float mid = (static_cast<float>(s) + 0.5F) / static_cast<float>(segments) * kTau;
        // Goes round the quad: bottom, next bottom, next top, top.
        b.QuadFace(a, a + 2, a + 3, a + 1, Vec3(std::cos(mid), 0, std::sin(mid)));
    }
    for (const float sign : {1.0F, -1.0F}) {
        const Vec3 n(0, sign, 0);
        // The caps repeat the rim positions with normals along y, so the edge to the side stays
        // sharp in shading.
        const int centre = b.Vertex(n * half, n, {0.5F, 0.5F});
        const int first = centre + 1;
        for (int s = 0; s <= segments; ++s) {
            const float angle = static_cast<float>(s) / static_cast<float>(segments) * kTau;
            const Vec3 rim(std::cos(angle), 0, std::sin(angle));
            // Maps the disc into the unit square: angle 0 lands at (1, 0.5), a quarter turn at
            // (0.5, 1).
            b.Vertex(rim * radius + n * half, n, {0.5F + rim.x * 0.5F, 0.5F + rim.z * 0.5F});
        }
        for (int s = 0; s < segments; ++s) b.Triangle(centre, first + s, first + s + 1, n);
    }
    return b.Finish();
}

std::shared_ptr<Mesh> MeshPrimitives::Quad(Vec2 size) {
    Builder b("Quad");
    const Vec2 h = size * 0.5F;
    // The corners below run counter-clockwise about +z, so Triangle swaps both halves to face -z.
    const Vec3 n(0, 0, -1);
    const int v0 = b.Vertex({-h.x, -h.y, 0}, n, {0, 0});
    const int v1 = b.Vertex({h.x, -h.y, 0}, n, {1, 0});
    const int v2 = b.Vertex({h.x, h.y, 0}, n, {1, 1});
    const int v3 = b.Vertex({-h.x, h.y, 0}, n, {0, 1});
    b.QuadFace(v0, v1, v2, v3, n);
    return b.Finish();
}

std::shared_ptr<Mesh> MeshPrimitives::Circle(float radius, int segments) {
    segments = std::max(segments, 3);
    Builder b("Circle");
    const Vec3 n(0, 1, 0);
    const int centre = b.Vertex({0, 0, 0}, n, {0.5F, 0.5F});
    // The rim's end point is stored twice, so the last triangle needs no index wrap back to the
    // start.
    for (int s = 0; s <= segments; ++s) {
        const float angle = static_cast<float>(s) / static_cast<float>(segments) * kTau;
        const Vec3 rim(std::cos(angle), 0, std::sin(angle));
        b.Vertex(rim * radius, n, {0.5F + rim.x * 0.5F, 0.5F + rim.z * 0.5F});
    }
    for (int s = 0; s < segments; ++s) b.Triangle(centre, centre + 1 + s, centre + 2 + s, n);
    return b.Finish();
}

}  // namespace platform
