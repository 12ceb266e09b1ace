// NavSurface - builds a scene's navigation mesh from the colliders under its object.
//
// Build() collects every enabled, solid collider on the surface's object and
// its active descendants. Colliders on walkableLayers give walkable ground
// where their faces are flat enough; the others only block (walls). Agents
// of agentRadius and agentHeight can walk the result; edges are kept
// agentRadius away from obstacles. The volume (centre and size, in the
// object's local space) limits the build; a size of zero on every axis
// means "the bounds of the collected geometry". The mesh goes to the
// scene's NavWorld and replaces any mesh there; Clear() takes this
// surface's mesh away. A failed build logs why, returns false and leaves the
// previous mesh in place. Units: world units and degrees. Main thread only.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/ObjectComponent.h"
#include "platform/physics/CollisionMatrix.h"

namespace platform {

class NavSurface : public ClonedComponent<NavSurface> {
public:
    Vec3 center{0, 0, 0};
    Vec3 size{0, 0, 0};
    LayerMask walkableLayers = kAllLayers;
    float agentRadius = 0.5F;
    float agentHeight = 2.0F;
    float agentClimb = 0.4F;   // step height an agent walks up
    float agentSlope = 45.0F;  // steepest walkable slope, degrees
    float cellSize = 0.2F;     // horizontal voxel size of the build
    float cellHeight = 0.1F;   // vertical voxel size of the build

    bool Build();
    void Clear();
    [[nodiscard]] bool HasMesh() const;
    // The size of the volume: size, or the bounds the last build used when size is zero.
    [[nodiscard]] Vec3 VolumeSize() const;

protected:
    void OnDetach(Scene& scene) override;

private:
    Vec3 builtSize{0, 0, 0};
};

}  // namespace platform
