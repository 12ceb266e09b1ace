// NavGeometry - the triangles a navigation-mesh build rasterizes, in world
// space, collected from the colliders under a surface. Engine-internal.
// Every triangle is wound so that its normal points out of its collider;
// walkable marks the triangles of colliders agents may stand on.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/fwd.h"
#include "platform/physics/CollisionMatrix.h"

namespace platform::navigation_detail {

struct NavGeometry {
    std::vector<float> vertices;          // x, y, z per vertex
    std::vector<int> triangles;           // three vertex indices per triangle
    std::vector<unsigned char> walkable;  // one flag per triangle
    Vec3 min{0, 0, 0};
    Vec3 max{0, 0, 0};

    [[nodiscard]] bool Empty() const { return triangles.empty(); }
    [[nodiscard]] int VertexCount() const { return static_cast<int>(vertices.size() / 3); }
    [[nodiscard]] int TriangleCount() const { return static_cast<int>(triangles.size() / 3); }
    // Adds a triangle, turned if needed so that its normal points away from inside.
    void AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& inside, bool canWalk);
};

// Every enabled solid collider on root and its active descendants.
void CollectGeometry(const SceneObject& root, LayerMask walkableLayers, NavGeometry& out);

}  // namespace platform::navigation_detail
