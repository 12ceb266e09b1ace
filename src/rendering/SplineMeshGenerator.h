// SplineMeshGenerator - sweeps a spline component's cross-section profile
// along its path and writes the result into a triangle mesh (content
// pipeline; the game's scenes do not call it).
//
// Steps of GenerateMeshData: the profile ring (CalculateLoopSet: a vertex
// per key of the shape at ((time - 0.5) x width, value x height, 0), normal
// up, uv (time - 0.5, 0.5)); rings placed at distances 0, density, 2 x
// density, ... below totalDistance and one last ring at totalDistance
// (CalculateAllLoopSet); then ExportLoopsetsToMesh joins consecutive rings
// with two triangles per profile step, replaces the mesh's content, and
// computes its bounds and normals afresh. A path without nodes or with a
// density of 0 or less leaves the mesh untouched (with a log line): rings
// could not be placed, or would never stop.
#pragma once

#include <span>
#include <vector>

#include "platform/render/Mesh.h"
#include "rendering/SplineMeshComponent.h"
#include "rendering/SplineNode.h"

namespace Tessel {

class SplineMeshGenerator {
public:
    static platform::Mesh& GenerateMeshData(const SplineMeshComponent& component, platform::Mesh& mesh);

    [[nodiscard]] static SplineLoopSet CalculateLoopSet(const SplineMeshComponent& component);
    [[nodiscard]] static std::vector<SplineLoopSet> CalculateAllLoopSet(const SplineMeshComponent& component,
                                                                        const SplineLoopSet& loopSet);
    [[nodiscard]] static SplineLoopSet CalculateLoopSetPosition(const SplineLoopSet& model,
                                                                const platform::Vec3& offset,
                                                                const platform::Quat& rotation);
    // Does nothing for no rings.
    static void ExportLoopsetsToMesh(std::span<const SplineLoopSet> loopSets, platform::Mesh& mesh);
};

}  // namespace Tessel
