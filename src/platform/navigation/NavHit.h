// NavHit - the answer of a navigation-mesh query: whether a point was found,
// where (world units), the mesh's normal there, how far it lies from the
// point asked about, and the area (walkable-area index) of its polygon.
// An empty hit has hit false and every value zero.
#pragma once

#include "platform/core/Math.h"

namespace platform {

// Area masks: bit n selects area n. The built meshes give every polygon area 0.
inline constexpr int kAllAreas = -1;
inline constexpr int kWalkableArea = 0;

struct NavHit {
    bool hit = false;
    Vec3 position{0, 0, 0};
    Vec3 normal{0, 0, 0};
    float distance = 0;
    int area = 0;
};

}  // namespace platform
