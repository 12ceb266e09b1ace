// NavMesh - queries on the navigation mesh of the engine's current scene.
//
// The mesh is the one the scene's last NavSurface::Build() made (see
// NavWorld). NearestPoint finds the point of the mesh nearest to source
// (3D distance) within maxDistance, on polygons whose area is in areaMask;
// a point inside a wall finds the walkable ground around the wall. Without
// an engine, a scene or a mesh, or with bad input, the hit is empty.
#pragma once

#include "platform/core/Math.h"
#include "platform/navigation/NavHit.h"

namespace platform {

class NavMesh {
public:
    [[nodiscard]] static NavHit NearestPoint(const Vec3& source, float maxDistance, int areaMask = kAllAreas);
};

}  // namespace platform
