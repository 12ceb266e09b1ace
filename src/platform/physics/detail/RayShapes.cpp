/*
 * Solves for the point where a ray enters a sphere, capsule or box, and gives its distance and
 * world-space normal. RayShape picks the solver by Bullet's shape type; the capsule reuses the
 * sphere solver for its ends, and the box works in its own frame. The solvers write the hit only
 * on success, so a caller's earlier result survives a miss.
 */
#include "platform/physics/detail/RayShapes.h"

#include <cmath>
#include <limits>

namespace platform::physics_detail {
namespace {

constexpr btScalar kNoHit = std::numeric_limits<btScalar>::max();

// Entry distance into a sphere, kNoHit when missed or when the ray starts inside.
btScalar EnterSphere(const btVector3& origin, const btVector3& direction, const btVector3& centre,
                     btScalar radius) {
    // With a unit direction the quadratic's leading factor is 1 and drops out. From (0,0,-5) along
    // +z at a unit sphere in the origin, along is -5, outside is 24 and the discriminant 1, so t
    // is 5 - 1 = 4.
    const btVector3 offset = origin - centre;
    const btScalar along = offset.dot(direction);
    const btScalar outside = offset.length2() - radius * radius;
    if (outside <= 0) return kNoHit;
    const btScalar discriminant = along * along - outside;
    if (discriminant < 0) return kNoHit;
    const btScalar t = -along - std::sqrt(discriminant);
    // A negative root means the sphere lies behind the origin.
    return t >= 0 ? t : kNoHit;
}

bool Sphere(const btVector3& origin, const btVector3& direction, btScalar maxDistance,
            const btSphereShape& sphere, const btTransform& transform, RayShapeHit& hit) {
    const btVector3& centre = transform.getOrigin();
    const btScalar t = EnterSphere(origin, direction, centre, sphere.getRadius());
    // A miss comes back as kNoHit, so this one comparison also turns it down for any smaller
    // maxDistance.
    if (t > maxDistance) return false;
    hit.distance = t;
    hit.normal = (origin + direction * t - centre).normalized();
    return true;
}

// A capsule is a cylinder closed by two spheres: the ray enters it where it first enters one of them.
bool Capsule(const btVector3& origin, const btVector3& direction, btScalar maxDistance,
             const btCapsuleShape& capsule, const btTransform& transform, RayShapeHit& hit) {
    const btScalar radius = capsule.getRadius();
    const btVector3 axis = transform.getBasis().getColumn(capsule.getUpAxis());
    const btVector3 bottom = transform.getOrigin() - axis * capsule.getHalfHeight();
    const btScalar length = capsule.getHalfHeight() * 2;
    // Starting inside: within the radius of the segment.
    const btScalar onAxis = btClamped((origin - bottom).dot(axis), btScalar(0), length);
    if ((origin - (bottom + axis * onAxis)).length2() <= radius * radius) return false;

    btScalar best = kNoHit;
    btVector3 normal(0, 0, 0);
    // The side of the cylinder, in the plane across the axis.
    const btVector3 offset = origin - bottom;
    // Dropping the part along the axis leaves a ray against a circle. The flat direction is no
    // longer unit length, so a stays in the quadratic, and t still measures distance along the
    // full ray.
    const btVector3 flatDirection = direction - axis * direction.dot(axis);
    const btVector3 flatOffset = offset - axis * offset.dot(axis);
    const btScalar a = flatDirection.length2();
    // A ray parallel to the axis can't cross the side, and a would be a near-zero divisor; only
    // the ends can be hit.
    if (a > btScalar(1e-12)) {
        const btScalar b = flatOffset.dot(flatDirection);
        const btScalar c = flatOffset.length2() - radius * radius;
        const btScalar discriminant = b * b - a * c;
        // With c at or below zero the origin is within the endless cylinder but beyond an end, so
        // it can only enter through a sphere.
        if (discriminant >= 0 && c > 0) {
            const btScalar t = (-b - std::sqrt(discriminant)) / a;
            const btScalar height = (offset + direction * t).dot(axis);
            if (t >= 0 && height >= 0 && height <= length) {
                best = t;
                normal = (flatOffset + flatDirection * t) / radius;
            }
        }
    }
    // Whole spheres will do: a ray that reaches the half buried in the cylinder has already
    // entered the capsule at a smaller t.
    for (const btVector3& end : {bottom, bottom + axis * length}) {
        const btScalar t = EnterSphere(origin, direction, end, radius);
        if (t < best) {
            best = t;
            normal = (origin + direction * t - end) / radius;
        }
    }
    if (best > maxDistance) return false;
    hit.distance = best;
    hit.normal = normal.normalized();
    return true;
}

bool Box(const btVector3& origin, const btVector3& direction, btScalar maxDistance, const btBoxShape& box,
         const btTransform& transform, RayShapeHit& hit) {
    const btVector3 half = box.getHalfExtentsWithMargin();
    const btVector3 localOrigin = transform.invXform(origin);
    // The transpose of a rotation is its inverse. Lengths are kept, so distances found in the
    // box's frame hold in the world too.
    const btVector3 localDirection = transform.getBasis().transpose() * direction;
    btScalar enter = -kNoHit;
    btScalar leave = kNoHit;
    int enterAxis = -1;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces: the ray is between them for its whole length or never,
        // and dividing would blow up.
        if (std::abs(localDirection[i]) < btScalar(1e-12)) {
            if (localOrigin[i] < -half[i] || localOrigin[i] > half[i]) return false;
            continue;
        }
        btScalar near = (-half[i] - localOrigin[i]) / localDirection[i];
        btScalar far = (half[i] - localOrigin[i]) / localDirection[i];
        // Running towards negative coordinates meets the upper face first: from 5 along -1 with
        // half extent 1, near is 6 and far is 4 until swapped.
        if (near > far) std::swap(near, far);
        if (near > enter) {
            enter = near;
            enterAxis = i;
        }
        leave = std::min(leave, far);
        // The ray is inside the box only while it is between all three pairs of faces, so an empty
        // interval is a miss.
        if (enter > leave) return false;
    }
    // Starting inside (or behind it) is no hit.
    if (enterAxis < 0 || enter < 0 || enter > maxDistance) return false;
    btVector3 localNormal(0, 0, 0);
    // The normal faces against the ray on the axis whose faces were crossed last.
    localNormal[enterAxis] = localDirection[enterAxis] > 0 ? -1 : 1;
    hit.distance = enter;
    hit.normal = transform.getBasis() * localNormal;
    return true;
}

}  // namespace

bool RayShape(const btVector3& origin, const btVector3& direction, btScalar maxDistance,
              const btCollisionShape& shape, const btTransform& transform, RayShapeHit& hit) {
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            return Sphere(origin, direction, maxDistance, static_cast<const btSphereShape&>(shape), transform,
                          hit);
        case CAPSULE_SHAPE_PROXYTYPE:
            return Capsule(origin, direction, maxDistance, static_cast<const btCapsuleShape&>(shape),
                           transform, hit);
        case BOX_SHAPE_PROXYTYPE:
            return Box(origin, direction, maxDistance, static_cast<const btBoxShape&>(shape), transform, hit);
        default:
            return false;
    }
}

}  // namespace platform::physics_detail
