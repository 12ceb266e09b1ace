/*
 * Derives bounds, normals and tangents from the mesh's own lists, and checks those lists against
 * each other. Each result is a snapshot: after vertices or triangles change it stays as it was
 * until computed again. ComputeTangents reads the normals, so they have to be filled in first.
 */
#include "platform/render/Mesh.h"

#include <cmath>
#include <string>

namespace platform {

void Mesh::ComputeBounds() {
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the box when the mesh
    // lies away from it.
    Vec3 lo = vertices.front();
    Vec3 hi = vertices.front();
    for (const Vec3& v : vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds = Bounds::FromMinMax(lo, hi);
}

void Mesh::ComputeNormals() {
    normals.assign(vertices.size(), Vec3(0));
    const int count = VertexCount();
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i];
        const int b = triangles[i + 1];
        const int c = triangles[i + 2];
        // A triple with an index outside the vertices is skipped whole, so the sums below stay
        // inside the lists.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        // Left unnormalised on purpose of weighting: the length is twice the triangle's area, so
        // large faces pull a shared normal more than small ones.
        const Vec3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (Vec3& n : normals) {
        const float length = glm::length(n);
        // A vertex without a usable face has a sum near zero; it gets straight up instead of a
        // division by zero.
        n = length > 1e-12F ? n / length : Vec3(0, 1, 0);
    }
}

void Mesh::ComputeTangents() {
    const int count = VertexCount();
    std::vector<Vec3> along(vertices.size(), Vec3(0));
    std::vector<Vec3> across(vertices.size(), Vec3(0));
    if (uv.size() == vertices.size()) {
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const int a = triangles[i];
            const int b = triangles[i + 1];
            const int c = triangles[i + 2];
            if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
            const Vec3 e1 = vertices[b] - vertices[a];
            const Vec3 e2 = vertices[c] - vertices[a];
            const Vec2 d1 = uv[b] - uv[a];
            const Vec2 d2 = uv[c] - uv[a];
            const float det = d1.x * d2.y - d2.x * d1.y;
            // The determinant is twice the signed area in texture space. Near zero the three uv
            // lie on a line and give no direction.
            if (std::abs(det) < 1e-12F) continue;
            const float r = 1.0F / det;
            // Solves e1 = t*d1.x + s*d1.y and e2 = t*d2.x + s*d2.y. With d1 = (1,0) and d2 = (0,1)
            // this gives t = e1 and s = e2.
            const Vec3 t = (e1 * d2.y - e2 * d1.y) * r;
            const Vec3 s = (e2 * d1.x - e1 * d2.x) * r;
            for (const int v : {a, b, c}) {
                along[v] += t;
                across[v] += s;
            }
        }
    }
    tangents.assign(vertices.size(), Vec4(1, 0, 0, 1));
    for (std::size_t v = 0; v < vertices.size() && v < normals.size(); ++v) {
        const Vec3 n = normals[v];
        // Takes out the part along the normal, so the tangent lies in the surface.
        Vec3 t = along[v] - n * glm::dot(n, along[v]);
        if (glm::dot(t, t) < 1e-12F) {
            // No usable texture direction: any direction across the normal will do.
            t = std::abs(n.x) < 0.9F ? glm::cross(n, Vec3(1, 0, 0)) : glm::cross(n, Vec3(0, 1, 0));
        }
        t = glm::normalize(t);
        // Mirrored texture coordinates turn the summed v direction against cross(n, t), which
        // gives -1.
        const float handedness = glm::dot(glm::cross(n, t), across[v]) < 0 ? -1.0F : 1.0F;
        tangents[v] = Vec4(t, handedness);
    }
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    tangents.clear();
    uv.clear();
    triangles.clear();
    boneWeights.clear();
    bindPoses.clear();
    bounds = {};
}

bool Mesh::Validate(std::string& problem) const {
    const std::size_t count = vertices.size();
    // An empty list counts as absent and passes.
    auto wrongLength = [count](std::size_t size) { return size != 0 && size != count; };
    if (wrongLength(normals.size()) || wrongLength(tangents.size()) || wrongLength(uv.size()) ||
        wrongLength(boneWeights.size())) {
        problem = "a per-vertex list does not have one entry per vertex";
        return false;
    }
    if (triangles.size() % 3 != 0) {
        problem = "the triangle list is not a multiple of three";
        return false;
    }
    for (const int index : triangles) {
        if (index < 0 || static_cast<std::size_t>(index) >= count) {
            problem = "triangle index " + std::to_string(index) + " is outside the " + std::to_string(count) +
                      " vertices";
            return false;
        }
    }
    return true;
}

}  // namespace platform
