// SplineMeshComponent - a spline path of nodes and the settings of the mesh
// swept along it: cross-section width, height and profile, ring spacing.
//
// GetPoint(distance, offset) answers where the path is at a distance along
// it (world units from node 0) and how it is turned there: the distance is
// walked segment by segment (wrapping round on a looped path), the position
// is the segment's quadratic Bezier point and the rotation the normalised
// linear blend of the two nodes' rotations. GetTangent gives the path's unit
// direction there. The content pipeline measures distanceToNextNode and
// totalDistance (the sum of the segment lengths); nothing here changes them.
// Node placements are read in world space. A missing placement reads as the
// origin and no rotation; a segment of length 0 is at its start.
// SplineMeshGenerator builds the mesh; the game's scenes do not run it.
#pragma once

#include <vector>

#include "platform/animation/Curve.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "rendering/SplineNode.h"

namespace platform {
class MeshRenderer;
}  // namespace platform

namespace Tessel {

class SplineMeshComponent : public platform::ClonedComponent<SplineMeshComponent, platform::Behaviour> {
public:
    static constexpr platform::Quat identityRot{1, 0, 0, 0};

    platform::MeshRenderer* meshRenderer = nullptr;  // shows the generated mesh (optional)
    std::vector<SplineNode> nodes;
    float splineWidth = 1;
    float splineHeight = 1;
    float splineDensity = 0.2F;  // distance between rings
    bool isLoop = false;
    float totalDistance = 0;
    // Cross-section profile: key time 0 ... 1 across the width, key value the height.
    platform::Curve shape = platform::Curve::Linear(0, 0, 1, 0);
    float nodeSize = 0.5F;  // size of the node handles in an editor

    [[nodiscard]] NodePoint GetPoint(float distance, const platform::Vec3& offset) const;
    // Unit direction of travel at the distance; zero where the curve does not move.
    [[nodiscard]] platform::Vec3 GetTangent(float distance) const;

    void RemapReferences(const platform::CloneMap& map) override;

private:
    struct SegmentPoint {
        std::size_t from = 0;
        std::size_t to = 0;
        float t = 0;
    };
    [[nodiscard]] SegmentPoint Locate(float distance) const;
};

}  // namespace Tessel
