// ClosedForm - exact contacts between the round shapes colliders are made of
// (spheres, capsules) and boxes, without the general convex search.
// Engine-internal.
//
// A capsule is its core segment swept by its radius; a box is rounded by its
// collision margin, as Bullet's own convex tests see it. Every contact is
// written as Bullet's manifolds take it: the point on the second shape, the
// normal on the second shape pointing towards the first, and the distance
// between the surfaces (negative while they overlap).
#pragma once

#include <btBulletDynamicsCommon.h>

namespace platform::physics_detail {

struct ClosedContact {
    btVector3 pointOnSecond{0, 0, 0};
    btVector3 normalOnSecond{0, 1, 0};
    btScalar distance = 0;
};

// A segment between two world points, swept by a radius (a sphere when both ends coincide).
struct RoundSegment {
    btVector3 start{0, 0, 0};
    btVector3 end{0, 0, 0};
    btScalar radius = 0;
};

// A box by its half extents without margin, rounded by its margin, placed by a transform.
struct RoundBox {
    btVector3 half{0, 0, 0};
    btScalar margin = 0;
    btTransform transform = btTransform::getIdentity();
};

// The point of segment [start, start + segment] nearest to point.
[[nodiscard]] btVector3 NearestOnSegment(const btVector3& start, const btVector3& segment,
                                         const btVector3& point);

// Whether the shape is a sphere or capsule, and its swept segment when it is.
[[nodiscard]] bool AsRoundSegment(const btCollisionShape& shape, const btTransform& transform,
                                  RoundSegment& out);
// Whether the shape is a box, and its rounded form when it is.
[[nodiscard]] bool AsRoundBox(const btCollisionShape& shape, const btTransform& transform, RoundBox& out);

[[nodiscard]] ClosedContact SegmentSegmentContact(const RoundSegment& first, const RoundSegment& second);
[[nodiscard]] ClosedContact SegmentBoxContact(const RoundSegment& first, const RoundBox& second);

}  // namespace platform::physics_detail
