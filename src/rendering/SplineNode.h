// Spline records: a node of a spline path, a point on the path, and one ring
// of the mesh swept along it.
//
// A SplineNode's placements are scene objects of the content pipeline (not
// owned); the segment from node i to node i + 1 is the quadratic Bezier
// curve through node i, node i's control point and node i + 1, and is
// assigned the length distanceToNextNode (world units).
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/fwd.h"

namespace Tessel {

struct SplineNode {
    platform::Transform* nodeTransform = nullptr;  // position and rotation of the node
    platform::Transform* controlPoint = nullptr;   // its position is the segment's Bezier control point
    float distanceToNextNode = 0;
};

struct NodePoint {
    platform::Vec3 position{0, 0, 0};
    platform::Quat rotation{1, 0, 0, 0};
};

// One ring of the swept mesh: a vertex per key of the cross-section profile.
struct SplineLoopSet {
    std::vector<platform::Vec3> positions;
    std::vector<platform::Vec3> normals;
    std::vector<platform::Vec2> uvs;
};

}  // namespace Tessel
