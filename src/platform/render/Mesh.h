// Mesh - triangle geometry: vertex positions, normals, tangents, texture
// coordinates, triangles and, for skinned meshes, bone weights and bind poses.
//
// Triangles are index triples into the vertex lists, wound clockwise when seen
// from their front, so the face normal cross(b - a, c - a) points out of a
// closed shape. Meshes are assets shared through shared_ptr by renderers; the
// procedural shapes are in MeshPrimitives. Units: world units in the mesh's
// own space.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Bounds.h"
#include "platform/core/Math.h"

namespace platform {

// Up to four bone influences of one vertex; weights of a vertex add up to 1.
struct BoneWeight {
    std::array<int, 4> boneIndex{0, 0, 0, 0};
    std::array<float, 4> weight{0, 0, 0, 0};
};

class Mesh {
public:
    std::string name = "Mesh";
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec4> tangents;  // w is the handedness of the bitangent (+1 or -1)
    std::vector<Vec2> uv;
    std::vector<int> triangles;
    std::vector<BoneWeight> boneWeights;  // empty, or one per vertex
    std::vector<Mat4> bindPoses;          // per bone: world-to-bone matrix at binding time

    [[nodiscard]] int VertexCount() const noexcept { return static_cast<int>(vertices.size()); }
    [[nodiscard]] int TriangleCount() const noexcept { return static_cast<int>(triangles.size() / 3); }
    [[nodiscard]] const Bounds& GetBounds() const noexcept { return bounds; }

    void ComputeBounds();
    // Smooth normals: every vertex gets the normalised sum of the face normals around it.
    void ComputeNormals();
    // Tangents along the direction in which u grows (needs normals and uv).
    void ComputeTangents();
    void Clear();
    // False, with the reason, when an index points past the vertices or a per-vertex list has the wrong
    // length.
    [[nodiscard]] bool Validate(std::string& problem) const;

private:
    Bounds bounds;
};

}  // namespace platform
