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

    void addContactPoint(const btVector3& normalOnBInWorld, const btVector3& pointInWorld,
                         btScalar depth) override {
        if (touching || depth > 0) return;
        touching = true;
        normal = normalOnBInWorld;
        point = pointInWorld;
        otherIndex = m_index1;
    }

    bool touching = false;
    btVector3 normal{0, 0, 0};
    btVector3 point{0, 0, 0};
    int otherIndex = -1;
};

// Closed-form overlap of a sphere with the shapes colliders are made of; false for other shapes.
bool SphereTouchesConvex(const btVector3& center, btScalar radius, const btCollisionShape& shape,
                         const btTransform& transform, bool& touching) {
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: {
            const btScalar reach = radius + static_cast<const btSphereShape&>(shape).getRadius();
            touching = center.distance2(transform.getOrigin()) <= reach * reach;
            return true;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            const btVector3 axis =
                transform.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
            const btVector3 start = transform.getOrigin() - axis;
            const btVector3 segment = axis * 2;
            const btScalar t =
                btClamped((center - start).dot(segment) / segment.length2(), btScalar(0), btScalar(1));
            const btScalar reach = radius + capsule.getRadius();
            touching = center.distance2(start + segment * t) <= reach * reach;
            return true;
        }
        case BOX_SHAPE_PROXYTYPE: {
            const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
            const btVector3 local = transform.invXform(center);
            const btVector3 nearest(btClamped(local.x(), -half.x(), half.x()),
                                    btClamped(local.y(), -half.y(), half.y()),
                                    btClamped(local.z(), -half.z(), half.z()));
            touching = local.distance2(nearest) <= radius * radius;
            return true;
        }
        default:
            return false;
    }
}

// Which part of the other object a sphere touches: -1 for a plain shape, the child index of a
// compound. Returns false when the shapes need the general test.
bool SphereTouches(const btVector3& center, btScalar radius, const btCollisionObject& other, bool& touching,
                   int& part) {
    const btCollisionShape& shape = *other.getCollisionShape();
    part = -1;
    if (shape.getShapeType() != COMPOUND_SHAPE_PROXYTYPE) {
        return SphereTouchesConvex(center, radius, shape, other.getWorldTransform(), touching);
    }
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    touching = false;
    for (int i = 0; i < compound.getNumChildShapes() && !touching; ++i) {
        const btTransform childTransform = other.getWorldTransform() * compound.getChildTransform(i);
        if (!SphereTouchesConvex(center, radius, *compound.getChildShape(i), childTransform, touching))
            return false;
        part = i;
    }
    return true;
}

}  // namespace

SensorPass::SensorPass(btCollisionWorld& sensorWorld, btCollisionWorld& mainWorld,
                       const PairFilter& pairFilter)
    : sensors(&sensorWorld), main(&mainWorld), filter(&pairFilter) {}

void SensorPass::Test(const btCollisionObject& sensor, const btCollisionObject& other,
                      ContactTracker& contacts) {
    const auto* state = static_cast<const ColliderState*>(sensor.getUserPointer());
    const btBroadphaseProxy* otherProxy = other.getBroadphaseHandle();
    if (!TestAabbAgainstAabb2(state->boundsMin, state->boundsMax, otherProxy->m_aabbMin,
                              otherProxy->m_aabbMax))
        return;
    if (!filter->Admits(sensor.getBroadphaseHandle(), otherProxy)) return;
    if (sensor.getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        const btVector3& center = sensor.getWorldTransform().getOrigin();
        const btScalar radius = static_cast<const btSphereShape*>(sensor.getCollisionShape())->getRadius();
        bool touching = false;
        int part = -1;
        if (SphereTouches(center, radius, other, touching, part)) {
            if (touching)
                contacts.AddTouch(PartFor(&sensor, -1), PartFor(&other, part), center, btVector3(0, 1, 0),
                                  true);
            return;
        }
    }
    const btCollisionObjectWrapper sensorWrap(nullptr, sensor.getCollisionShape(), &sensor,
                                              sensor.getWorldTransform(), -1, -1);
    const btCollisionObjectWrapper otherWrap(nullptr, other.getCollisionShape(), &other,
                                             other.getWorldTransform(), -1, -1);
    btDispatcher& dispatcher = *main->getDispatcher();
    btCollisionAlgorithm* algorithm =
        dispatcher.findAlgorithm(&sensorWrap, &otherWrap, nullptr, BT_CLOSEST_POINT_ALGORITHMS);
    if (algorithm == nullptr) return;
    OverlapResult result(&sensorWrap, &otherWrap);
    algorithm->processCollision(&sensorWrap, &otherWrap, main->getDispatchInfo(), &result);
    algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(algorithm);
    if (result.touching) {
        contacts.AddTouch(PartFor(&sensor, -1), PartFor(&other, result.otherIndex), result.point,
                          result.normal, true);
    }
}

void SensorPass::Run(ContactTracker& contacts, LayerMask sensorLayers, const CollisionMatrix& layers) {
    const btCollisionObjectArray& sensorObjects = sensors->getCollisionObjectArray();
    if (sensorObjects.size() == 0) return;
    grid.Clear();
    candidates.clear();
    const btCollisionObjectArray& objects = main->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        const btCollisionObject* object = objects[i];
        if ((layers.MaskFor(LayerOf(*object)) & sensorLayers) == 0) continue;
        const btBroadphaseProxy* proxy = object->getBroadphaseHandle();
        grid.Add(proxy->m_aabbMin, proxy->m_aabbMax);
        candidates.push_back(object);
    }
    grid.Build();
    for (int i = 0; i < sensorObjects.size(); ++i) {
        const btCollisionObject& sensor = *sensorObjects[i];
        const auto* state = static_cast<const ColliderState*>(sensor.getUserPointer());
        grid.Query(state->boundsMin, state->boundsMax,
                   [&](int index) { Test(sensor, *candidates[static_cast<size_t>(index)], contacts); });
    }
}

}  // namespace platform::physics_detail
