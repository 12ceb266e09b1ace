// RayHit - one result of a ray, line or sphere cast.
//
// point and normal are in world space; distance is measured from the cast's
// origin along its direction (for a sphere sweep: how far the sphere travelled
// before touching). A collider the sphere already overlaps at the start comes
// back with distance 0, the cast's origin as point and the reversed direction
// as normal. The collider pointer is valid until the collider leaves its scene.
#pragma once

#include "platform/core/Math.h"
#include "platform/physics/fwd.h"

namespace platform {

struct RayHit {
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0};
    float distance = 0;
    Collider* collider = nullptr;

    [[nodiscard]] RigidBody* AttachedRigidBody() const;
};

// Whether queries report trigger colliders; the game's casts expect them to.
enum class QueryTriggers { Collide = 0, Ignore = 1 };

}  // namespace platform
