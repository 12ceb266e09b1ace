// RayShapes - closed-form ray tests against the shapes colliders are made of:
// spheres, capsules and boxes, every convex shape ShapeFactory builds
// (compounds are walked child by child by the caller). Engine-internal.
//
// A ray starts at origin, runs along the unit direction and is hit where it
// first enters a shape, within maxDistance. A ray that starts inside a shape
// does not hit it (the same as Bullet's own ray test).
#pragma once

#include <btBulletDynamicsCommon.h>

namespace platform::physics_detail {

struct RayShapeHit {
    btScalar distance = 0;
    btVector3 normal{0, 0, 0};
};

// True with the entry point's distance and outward normal when the ray enters the shape.
[[nodiscard]] bool RayShape(const btVector3& origin, const btVector3& direction, btScalar maxDistance,
                            const btCollisionShape& shape, const btTransform& transform, RayShapeHit& hit);

}  // namespace platform::physics_detail
