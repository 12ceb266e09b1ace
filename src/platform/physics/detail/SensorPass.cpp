/*
 * Finds which main-world colliders the sensors overlap and hands each overlap to the tracker as a
 * touch. Run lays the eligible colliders into the grid, then passes every grid hit to Test, which
 * narrows it by bounds, by the pair filter and at last by shape. Spheres and boxes are settled by
 * arithmetic where the other shape allows it; the remaining pairs borrow an algorithm from
 * Bullet's dispatcher for a single test. A grid index is a position in candidates, so the two must
 * be cleared and filled together.
 */
#include "platform/physics/detail/SensorPass.h"

#include <LinearMath/btAabbUtil2.h>

#include "platform/physics/detail/PhysicsState.h"

namespace platform::physics_detail {
namespace {

// Keeps the first overlapping point of one test and which part of a body it touched.
class OverlapResult : public btManifoldResult {
public:
    OverlapResult(const btCollisionObjectWrapper* sensor, const btCollisionObjectWrapper* other)
        : btManifoldResult(sensor, other) {}

    // Replaces the base method, which would file the point in a manifold; here it only goes into
    // the fields below, so a test leaves no lasting contact behind.
    void addContactPoint(const btVector3& normalOnBInWorld, const btVector3& pointInWorld,
                         btScalar depth) override {
        // Bullet gives a negative depth for penetration and a positive one for a gap, so depth 0
        // counts as touching and a near miss does not.
        if (touching || depth > 0) return;
        touching = true;
        normal = normalOnBInWorld;
        point = pointInWorld;
        // The index of the second object's child shape, which PartFor later turns into a collider.
        otherIndex = m_index1;
    }

    bool touching = false;
    btVector3 normal{0, 0, 0};
    btVector3 point{0, 0, 0};
    int otherIndex = -1;
};

// Clamping the centre, in the box's own frame, gives the box point nearest to it; a centre inside
// clamps to itself, at distance 0. With half extents of 1 and a local centre (3, 0, 0) the nearest
// point is (1, 0, 0) and the squared distance 4, so radius 2 touches and radius 1.9 (3.61) does
// not.
bool SphereTouchesBox(const btVector3& center, btScalar radius, const btVector3& half,
                      const btTransform& box) {
    const btVector3 local = box.invXform(center);
    const btVector3 nearest(btClamped(local.x(), -half.x(), half.x()),
                            btClamped(local.y(), -half.y(), half.y()),
                            btClamped(local.z(), -half.z(), half.z()));
    return local.distance2(nearest) <= radius * radius;
}

// Closed-form overlap of a sphere with the shapes colliders are made of; false for other shapes.
bool SphereTouchesConvex(const btVector3& center, btScalar radius, const btCollisionShape& shape,
                         const btTransform& transform, bool& touching) {
    // The return value tells whether the shape is handled here; the answer itself goes into
    // touching, which the default case leaves alone.
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: {
            const btScalar reach = radius + static_cast<const btSphereShape&>(shape).getRadius();
            touching = center.distance2(transform.getOrigin()) <= reach * reach;
            return true;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            // Half the straight part only, without the round caps, so start and start + segment
            // are the centres of the two caps.
            const btVector3 axis =
                transform.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
            const btVector3 start = transform.getOrigin() - axis;
            const btVector3 segment = axis * 2;
            // Projects the centre on the segment and stops at its ends. With a half height of 1
            // and a centre 3 above the middle, t is 8 / 4 = 2, clamped to 1: the upper cap's
            // centre. The length is not 0 for shapes from BuildShape, which makes a sphere of a
            // capsule without a straight part.
            const btScalar t =
                btClamped((center - start).dot(segment) / segment.length2(), btScalar(0), btScalar(1));
            const btScalar reach = radius + capsule.getRadius();
            touching = center.distance2(start + segment * t) <= reach * reach;
            return true;
        }
        case BOX_SHAPE_PROXYTYPE:
            touching = SphereTouchesBox(
                center, radius, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), transform);
            return true;
        default:
            return false;
    }
}

// Which part of the other object a closed-form test touches: -1 for a plain shape, the child index
// of a compound. Returns false when a shape needs the general test. test(shape, transform, touching)
// is one of the *TouchesConvex tests.
template <class ConvexTest>
bool Touches(const btCollisionObject& other, bool& touching, int& part, ConvexTest&& test) {
    const btCollisionShape& shape = *other.getCollisionShape();
    // Enough for a body with one solid part, where PartFor does not look at the index.
    part = -1;
    if (shape.getShapeType() != COMPOUND_SHAPE_PROXYTYPE) {
        return test(shape, other.getWorldTransform(), touching);
    }
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    touching = false;
    for (int i = 0; i < compound.getNumChildShapes() && !touching; ++i) {
        const btTransform childTransform = other.getWorldTransform() * compound.getChildTransform(i);
        // A child without a closed form sends the whole object to the general test, but only when
        // it is reached: an earlier child that touches has already ended the loop.
        if (!test(*compound.getChildShape(i), childTransform, touching)) return false;
        // The loop stops at the first touching child, so part names that one. When none touches,
        // part holds the last index and has no meaning. BuildBodyShape adds children in the order
        // of the body's solids, so the index fits that list.
        part = i;
    }
    return true;
}

// Two oriented boxes overlap (or touch) unless one of the 15 axes of the separating-axis test parts them.
bool BoxesTouch(const btVector3& halfA, const btTransform& a, const btVector3& halfB, const btTransform& b) {
    // Entry [i][j] is the cosine between A's axis i and B's axis j. With offset also in A's frame,
    // all the tests below work as if A were unrotated at the origin.
    const btMatrix3x3 rotation = a.getBasis().transposeTimes(b.getBasis());
    const btVector3 offset = a.getBasis().transpose() * (b.getOrigin() - a.getOrigin());
    btMatrix3x3 absolute;
    for (int i = 0; i < 3; ++i) {
        // The small addition matters when edges are almost parallel: their cross product is then
        // near zero, and rounding alone could seem to part the boxes. It widens every reach a
        // little, so doubtful cases count as touching.
        for (int j = 0; j < 3; ++j) absolute[i][j] = btFabs(rotation[i][j]) + SIMD_EPSILON;
    }
    // A's three face axes. For two aligned boxes with half extents of 1, an offset of 2.5 along x
    // exceeds the reach 1 + 1 and parts them.
    for (int i = 0; i < 3; ++i) {
        if (btFabs(offset[i]) > halfA[i] + absolute[i].dot(halfB)) return false;
    }
    // B's three face axes, so here it is A that is projected.
    for (int j = 0; j < 3; ++j) {
        const btScalar reachA =
            halfA.x() * absolute[0][j] + halfA.y() * absolute[1][j] + halfA.z() * absolute[2][j];
        const btScalar along =
            offset.x() * rotation[0][j] + offset.y() * rotation[1][j] + offset.z() * rotation[2][j];
        if (btFabs(along) > reachA + halfB[j]) return false;
    }
    // The nine cross products of an edge of A with an edge of B, which catch boxes that pass each
    // other edge to edge. The axes are not normalised: both sides of the comparison carry the same
    // factor.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const btScalar reachA = halfA[i1] * absolute[i2][j] + halfA[i2] * absolute[i1][j];
            const btScalar reachB = halfB[j1] * absolute[i][j2] + halfB[j2] * absolute[i][j1];
            const btScalar along = offset[i2] * rotation[i1][j] - offset[i1] * rotation[i2][j];
            if (btFabs(along) > reachA + reachB) return false;
        }
    }
    return true;
}

// Closed-form overlap of a box with a sphere or another box; false for other shapes.
bool BoxTouchesConvex(const btVector3& half, const btTransform& box, const btCollisionShape& shape,
                      const btTransform& transform, bool& touching) {
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            // The roles are swapped: here the sensor is the box and the other shape the sphere.
            // Overlap is symmetric, so the same test serves.
            touching = SphereTouchesBox(transform.getOrigin(),
                                        static_cast<const btSphereShape&>(shape).getRadius(), half, box);
            return true;
        case BOX_SHAPE_PROXYTYPE:
            touching = BoxesTouch(half, box, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(),
                                  transform);
            return true;
        // Capsules land here too, so a box sensor meets them through the dispatcher.
        default:
            return false;
    }
}

}  // namespace

// Keeps pointers to both worlds and to the filter, so all three must outlive the pass.
SensorPass::SensorPass(btCollisionWorld& sensorWorld, btCollisionWorld& mainWorld,
                       const PairFilter& pairFilter)
    : sensors(&sensorWorld), main(&mainWorld), filter(&pairFilter) {
    // The colliders of a crowded floor, before the buffers grow in the middle of a fight.
    constexpr int kColliders = 2048;
    grid.Reserve(kColliders);
    candidates.reserve(kColliders);
}

void SensorPass::Test(const btCollisionObject& sensor, const btCollisionObject& other,
                      ContactTracker& contacts) {
    const auto* state = static_cast<const ColliderState*>(sensor.getUserPointer());
    const btBroadphaseProxy* otherProxy = other.getBroadphaseHandle();
    // The grid knows only cells in x and z, so pairs apart in height or merely sharing a cell end
    // here, before the filter and the shape tests. The sensor's bounds are the ones Run queried
    // with.
    if (!TestAabbAgainstAabb2(state->boundsMin, state->boundsMax, otherProxy->m_aabbMin,
                              otherProxy->m_aabbMax))
        return;
    if (!filter->Admits(sensor.getBroadphaseHandle(), otherProxy)) return;
    // Bullets are spheres and stand-ins for bodies are often boxes: both meet the usual shapes in closed
    // form.
    const btCollisionShape& sensorShape = *sensor.getCollisionShape();
    const btTransform& sensorTransform = sensor.getWorldTransform();
    bool touching = false;
    int part = -1;
    // Tells "no overlap" from "no answer": a decided pair ends below even without a touch, an
    // undecided one goes on to the dispatcher.
    bool decided = false;
    if (sensorShape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        const btScalar radius = static_cast<const btSphereShape&>(sensorShape).getRadius();
        decided = Touches(other, touching, part,
                          [&](const btCollisionShape& shape, const btTransform& at, bool& hit) {
                              return SphereTouchesConvex(sensorTransform.getOrigin(), radius, shape, at, hit);
                          });
    } else if (sensorShape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const btVector3 half = static_cast<const btBoxShape&>(sensorShape).getHalfExtentsWithMargin();
        decided = Touches(other, touching, part,
                          [&](const btCollisionShape& shape, const btTransform& at, bool& hit) {
                              return BoxTouchesConvex(half, sensorTransform, shape, at, hit);
                          });
    }
    if (decided) {
        if (touching) {
            // The closed forms yield neither a contact point nor a normal, so the touch carries
            // the sensor's origin and straight up; the normal says nothing about the surface hit.
            contacts.AddTouch(PartFor(&sensor, -1), PartFor(&other, part), sensorTransform.getOrigin(),
                              btVector3(0, 1, 0), true);
        }
        return;
    }
    const btCollisionObjectWrapper sensorWrap(nullptr, sensor.getCollisionShape(), &sensor,
                                              sensor.getWorldTransform(), -1, -1);
    const btCollisionObjectWrapper otherWrap(nullptr, other.getCollisionShape(), &other,
                                             other.getWorldTransform(), -1, -1);
    btDispatcher& dispatcher = *main->getDispatcher();
    // No manifold is passed in, since the pair is tested once and not kept between steps.
    btCollisionAlgorithm* algorithm =
        dispatcher.findAlgorithm(&sensorWrap, &otherWrap, nullptr, BT_CLOSEST_POINT_ALGORITHMS);
    if (algorithm == nullptr) return;
    OverlapResult result(&sensorWrap, &otherWrap);
    algorithm->processCollision(&sensorWrap, &otherWrap, main->getDispatchInfo(), &result);
    // The algorithm was built in place in the dispatcher's memory, so it is destroyed by hand and
    // its block then given back; a plain delete would not match. Leaving either out would leak
    // with every general test.
    algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(algorithm);
    if (result.touching) {
        contacts.AddTouch(PartFor(&sensor, -1), PartFor(&other, result.otherIndex), result.point,
                          result.normal, true);
    }
}

void SensorPass::Run(ContactTracker& contacts, LayerMask sensorLayers, const CollisionMatrix& layers) {
    const btCollisionObjectArray& sensorObjects = sensors->getCollisionObjectArray();
    // Without sensors nothing is built; the grid and candidates keep their old contents, which the
    // next full run clears before reading.
    if (sensorObjects.size() == 0) return;
    grid.Clear();
    candidates.clear();
    const btCollisionObjectArray& objects = main->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        const btCollisionObject* object = objects[i];
        // Park leaves an object in its Bullet world, so both loops have to skip parked ones
        // themselves.
        if (IsParked(*object)) continue;
        // A coarse sieve against all sensor layers together: with sensors on layers 2 and 3 the
        // mask is 12, and a collider that meets only layers 0 and 1 (mask 3) is left out. Whether
        // a particular pair may meet is still asked in Test.
        if ((layers.MaskFor(LayerOf(*object)) & sensorLayers) == 0) continue;
        const btBroadphaseProxy* proxy = object->getBroadphaseHandle();
        // Must stay paired with the push_back below: one without the other would shift every later
        // index to the wrong object.
        grid.Add(proxy->m_aabbMin, proxy->m_aabbMax);
        candidates.push_back(object);
    }
    // Has to follow the last Add and precede the first Query.
    grid.Build();
    for (int i = 0; i < sensorObjects.size(); ++i) {
        const btCollisionObject& sensor = *sensorObjects[i];
        if (IsParked(sensor)) continue;
        const auto* state = static_cast<const ColliderState*>(sensor.getUserPointer());
        grid.Query(state->boundsMin, state->boundsMax,
                   [&](int index) { Test(sensor, *candidates[static_cast<size_t>(index)], contacts); });
    }
}

}  // namespace platform::physics_detail
