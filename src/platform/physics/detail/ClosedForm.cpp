#include "platform/physics/detail/ClosedForm.h"

#include <algorithm>

namespace platform::physics_detail {
namespace {

// Below this length a direction is not trusted: the shapes share a centre.
constexpr btScalar kTiny = btScalar(1.0e-7);
// Steps of the search along a segment for its point deepest in a box: the last step spans
// under a millionth of the segment.
constexpr int kSearchSteps = 30;
// How far along a segment its ends are probed; the answer may lie this fraction of the segment
// closer than the end.
constexpr btScalar kProbe = btScalar(1.0e-4);

ClosedContact SphereSphere(const btVector3& first, btScalar firstRadius, const btVector3& second,
                           btScalar secondRadius) {
    const btVector3 between = first - second;
    const btScalar length = between.length();
    ClosedContact contact;
    contact.normalOnSecond = length > kTiny ? between / length : btVector3(0, 1, 0);
    contact.distance = length - firstRadius - secondRadius;
    contact.pointOnSecond = second + contact.normalOnSecond * secondRadius;
    return contact;
}

// Signed distance from a point in the box's own frame to the rounded box.
btScalar BoxDistance(const RoundBox& box, const btVector3& local) {
    const btVector3 excess = local.absolute() - box.half;
    const btVector3 outside(std::max(excess.x(), btScalar(0)), std::max(excess.y(), btScalar(0)),
                            std::max(excess.z(), btScalar(0)));
    const btScalar inside = std::min(std::max({excess.x(), excess.y(), excess.z()}), btScalar(0));
    return outside.length() + inside - box.margin;
}

// A sphere at a point in the box's own frame against the rounded box, answered in world terms.
ClosedContact SphereBox(const btVector3& local, btScalar radius, const RoundBox& box) {
    const btVector3 nearest(btClamped(local.x(), -box.half.x(), box.half.x()),
                            btClamped(local.y(), -box.half.y(), box.half.y()),
                            btClamped(local.z(), -box.half.z(), box.half.z()));
    const btVector3 out = local - nearest;
    const btScalar length = out.length();
    btVector3 normal;
    btVector3 onBox;
    btScalar distance = 0;
    if (length > kTiny) {
        normal = out / length;
        onBox = nearest + normal * box.margin;
        distance = length - box.margin - radius;
    } else {
        // The centre is inside the core: out through the nearest face.
        const btVector3 excess = local.absolute() - box.half;
        const int axis = excess.maxAxis();
        const btScalar side = local[axis] < 0 ? btScalar(-1) : btScalar(1);
        normal = btVector3(0, 0, 0);
        normal[axis] = side;
        onBox = local;
        onBox[axis] = side * (box.half[axis] + box.margin);
        distance = excess[axis] - box.margin - radius;
    }
    ClosedContact contact;
    contact.normalOnSecond = box.transform.getBasis() * normal;
    contact.pointOnSecond = box.transform * onBox;
    contact.distance = distance;
    return contact;
}

}  // namespace

btVector3 NearestOnSegment(const btVector3& start, const btVector3& segment, const btVector3& point) {
    const btScalar length2 = segment.length2();
    if (length2 <= kTiny * kTiny) return start;
    return start + segment * btClamped((point - start).dot(segment) / length2, btScalar(0), btScalar(1));
}

bool AsRoundSegment(const btCollisionShape& shape, const btTransform& transform, RoundSegment& out) {
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            out.start = transform.getOrigin();
            out.end = out.start;
            out.radius = static_cast<const btSphereShape&>(shape).getRadius();
            return true;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            const btVector3 axis =
                transform.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
            out.start = transform.getOrigin() - axis;
            out.end = transform.getOrigin() + axis;
            out.radius = capsule.getRadius();
            return true;
        }
        default:
            return false;
    }
}

bool AsRoundBox(const btCollisionShape& shape, const btTransform& transform, RoundBox& out) {
    if (shape.getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    const auto& box = static_cast<const btBoxShape&>(shape);
    out.half = box.getHalfExtentsWithoutMargin();
    out.margin = box.getMargin();
    out.transform = transform;
    return true;
}

ClosedContact SegmentSegmentContact(const RoundSegment& first, const RoundSegment& second) {
    // The nearest points of two segments: minimise |(p1 + s d1) - (p2 + t d2)| over s, t in [0, 1].
    const btVector3 d1 = first.end - first.start;
    const btVector3 d2 = second.end - second.start;
    const btVector3 r = first.start - second.start;
    const btScalar a = d1.length2();
    const btScalar e = d2.length2();
    const btScalar f = d2.dot(r);
    btScalar s = 0;
    btScalar t = 0;
    if (a <= kTiny * kTiny && e <= kTiny * kTiny) {
        // Two spheres.
    } else if (a <= kTiny * kTiny) {
        t = btClamped(f / e, btScalar(0), btScalar(1));
    } else {
        const btScalar c = d1.dot(r);
        if (e <= kTiny * kTiny) {
            s = btClamped(-c / a, btScalar(0), btScalar(1));
        } else {
            const btScalar b = d1.dot(d2);
            const btScalar denominator = a * e - b * b;
            // Parallel segments have a line of nearest points: any start will do.
            s = denominator > kTiny ? btClamped((b * f - c * e) / denominator, btScalar(0), btScalar(1)) : 0;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = btClamped(-c / a, btScalar(0), btScalar(1));
            } else if (t > 1) {
                t = 1;
                s = btClamped((b - c) / a, btScalar(0), btScalar(1));
            }
        }
    }
    return SphereSphere(first.start + d1 * s, first.radius, second.start + d2 * t, second.radius);
}

ClosedContact SegmentBoxContact(const RoundSegment& first, const RoundBox& second) {
    const btVector3 start = second.transform.invXform(first.start);
    const btVector3 segment = second.transform.invXform(first.end) - start;
    const auto at = [&](btScalar t) { return BoxDistance(second, start + segment * t); };
    // The signed distance to a convex shape is convex along a line. When it rises from an end, that
    // end is the deepest point to within a probe's step (a character standing on the floor); otherwise
    // a golden-section search finds the deepest point inside.
    if (segment.length2() <= kTiny * kTiny || at(0) <= at(kProbe))
        return SphereBox(start, first.radius, second);
    if (at(1) <= at(1 - kProbe)) return SphereBox(start + segment, first.radius, second);
    constexpr btScalar kRatio = btScalar(0.6180339887);
    btScalar low = 0;
    btScalar high = 1;
    btScalar left = high - kRatio * (high - low);
    btScalar right = low + kRatio * (high - low);
    btScalar leftValue = at(left);
    btScalar rightValue = at(right);
    for (int step = 0; step < kSearchSteps; ++step) {
        if (leftValue <= rightValue) {
            high = right;
            right = left;
            rightValue = leftValue;
            left = high - kRatio * (high - low);
            leftValue = at(left);
        } else {
            low = left;
            left = right;
            leftValue = rightValue;
            right = low + kRatio * (high - low);
            rightValue = at(right);
        }
    }
    return SphereBox(start + segment * ((low + high) / 2), first.radius, second);
}

}  // namespace platform::physics_detail
