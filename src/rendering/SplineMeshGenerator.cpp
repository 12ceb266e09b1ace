/*
 * Turns a spline path into a triangle mesh in stages that pass values along and share no state.
 * The cross-section is laid out once as a flat ring around the origin, copied to stations along
 * the path with each station's position and rotation, and the copies are stitched into strips. The
 * input checks come first, so a rejected component leaves the mesh as it was. Stitching relies on
 * neighbouring rings having equal vertex counts, which holds here because they are copies of one
 * model ring.
 */
#include "rendering/SplineMeshGenerator.h"

#include "platform/core/Log.h"

namespace Tessel {

platform::Mesh& SplineMeshGenerator::GenerateMeshData(const SplineMeshComponent& component,
                                                      platform::Mesh& mesh) {
    if (component.nodes.empty()) {
        platform::Log::Error("SplineMeshGenerator: the spline has no nodes; the mesh is left as it was");
        return mesh;
    }
    // Written as a negated comparison so that NaN is refused along with 0 and negative values.
    // With a density of 0 the ring distance would stay at 0 and the placing loop would not end.
    if (!(component.splineDensity > 0)) {
        platform::Log::Error(
            "SplineMeshGenerator: splineDensity must be above 0; the mesh is left as it was");
        return mesh;
    }
    const SplineLoopSet profile = CalculateLoopSet(component);
    const std::vector<SplineLoopSet> rings = CalculateAllLoopSet(component, profile);
    ExportLoopsetsToMesh(rings, mesh);
    return mesh;
}

SplineLoopSet SplineMeshGenerator::CalculateLoopSet(const SplineMeshComponent& component) {
    SplineLoopSet ring;
    for (const platform::Keyframe& key : component.shape.Keys()) {
        // Centres the profile on the path: with a width of 2, key time 0 lands at x = -1 and key
        // time 1 at x = 1.
        ring.positions.emplace_back((key.time - 0.5F) * component.splineWidth,
                                    key.value * component.splineHeight, 0);
        ring.normals.emplace_back(0, 1, 0);
        ring.uvs.emplace_back(key.time - 0.5F, 0.5F);
    }
    return ring;
}

std::vector<SplineLoopSet> SplineMeshGenerator::CalculateAllLoopSet(const SplineMeshComponent& component,
                                                                    const SplineLoopSet& loopSet) {
    std::vector<SplineLoopSet> rings;
    const platform::Vec3 zero(0);
    // Distances as multiples of the density rather than a running sum, so that rounding does not add a ring
    // just short of the end (0.2 summed five times is not below 1.0).
    for (int k = 0;; ++k) {
        const float distance = static_cast<float>(k) * component.splineDensity;
        if (!(distance < component.totalDistance)) break;
        const NodePoint point = component.GetPoint(distance, zero);
        rings.push_back(CalculateLoopSetPosition(loopSet, point.position, point.rotation));
    }
    // The end gets its own ring whatever the spacing, so the last gap may be shorter: length 1.0
    // at density 0.3 gives rings at 0, 0.3, 0.6, 0.9 and 1.0. A path of length 0 gets this ring
    // alone and therefore no triangles.
    const NodePoint end = component.GetPoint(component.totalDistance, zero);
    rings.push_back(CalculateLoopSetPosition(loopSet, end.position, end.rotation));
    return rings;
}

SplineLoopSet SplineMeshGenerator::CalculateLoopSetPosition(const SplineLoopSet& model,
                                                            const platform::Vec3& offset,
                                                            const platform::Quat& rotation) {
    SplineLoopSet ring;
    ring.positions.reserve(model.positions.size());
    for (const platform::Vec3& position : model.positions)
        ring.positions.push_back(offset + rotation * position);
    // The profile is flat-shaded as one direction: the model's normals supply just their count,
    // and each vertex gets the rotated up vector.
    ring.normals.assign(model.normals.size(), rotation * platform::kUp);
    ring.uvs = model.uvs;
    return ring;
}

void SplineMeshGenerator::ExportLoopsetsToMesh(std::span<const SplineLoopSet> loopSets,
                                               platform::Mesh& mesh) {
    if (loopSets.empty()) return;
    std::vector<platform::Vec3> vertices;
    std::vector<platform::Vec3> normals;
    std::vector<platform::Vec2> uvs;
    for (const SplineLoopSet& ring : loopSets) {
        vertices.insert(vertices.end(), ring.positions.begin(), ring.positions.end());
        normals.insert(normals.end(), ring.normals.begin(), ring.normals.end());
        uvs.insert(uvs.end(), ring.uvs.begin(), ring.uvs.end());
    }
    std::vector<int> triangles;
    int a = 0;
    // a is the first vertex index of ring r and b that of the next ring. With 3 vertices per ring,
    // a = 0 and b = 3, and the first step gives triangles (0, 3, 1) and (3, 4, 1).
    for (std::size_t r = 0; r + 1 < loopSets.size(); ++r) {
        const int m = static_cast<int>(loopSets[r].positions.size());
        const int b = a + m;
        for (int j = 0; j + 1 < m; ++j) {
            triangles.insert(triangles.end(), {a + j, b + j, a + j + 1, b + j, b + j + 1, a + j + 1});
        }
        a = b;
    }
    mesh.Clear();
    mesh.vertices = std::move(vertices);
    mesh.normals = std::move(normals);
    mesh.uv = std::move(uvs);
    mesh.triangles = std::move(triangles);
    // Has to follow the assignments above, since bounds and normals are worked out from the new
    // vertices and triangles.
    mesh.ComputeBounds();
    mesh.ComputeNormals();
}

}  // namespace Tessel
