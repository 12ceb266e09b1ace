// PhysicsState - what the physics world keeps per registered collider and
// rigid body, and how Bullet objects point back at it. Engine-internal.
//
// A collider is either a part of its body's shape (a solid collider under a
// rigid body) or stands alone with its own Bullet object (static colliders
// and every trigger). A rigid body with solid parts is a Bullet rigid body;
// one without (bullets made of triggers) is integrated by the world itself,
// and its triggers are sensors that live in a collision world of their own.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/fwd.h"
#include "platform/physics/fwd.h"

namespace platform::physics_detail {

struct BodyState;

// User index of a Bullet object: what its user pointer points at.
enum class ObjectKind : int { None = 0, Collider = 1, Body = 2 };

struct ColliderState {
    Collider* collider = nullptr;
    BodyState* body = nullptr;          // the rigid body it belongs to, nullptr when static
    SceneObject* parentSeen = nullptr;  // the object's parent when the body was looked up
    std::unique_ptr<btCollisionShape> shape;
    Vec3 shapeScale{0, 0, 0};  // world scale the shape was built for
    bool shapeStale = true;    // size, centre or kind changed since the shape was built
    btCollisionObject object;  // own Bullet object when standing alone
    bool inWorld = false;      // object added to a Bullet world and taking part there
    // Still in its Bullet world while it takes no part, with bounds that meet nothing: leaving a world
    // scans every pair of it, and pooled objects come and go many times a second.
    bool parked = false;
    const BodyState* bodyAdded = nullptr;  // its body when it joined the world (pairs were admitted for it)
    bool sensor = false;                   // that world is the sensor world (see SensorPass)
    int partIndex = -1;                    // index among the body's solid parts, -1 otherwise
    std::uint32_t contactId = 0;           // non-zero while taking part; new after each absence
    int layerSeen = 0;
    btVector3 boundsMin{0, 0, 0};  // a sensor's own bounds at the last sync
    btVector3 boundsMax{0, 0, 0};
    btVector3 treeMin{1, 1, 1};  // the (larger) volume a sensor holds in its tree; empty at first
    btVector3 treeMax{-1, -1, -1};
    Vec3 position{0, 0, 0};  // last synced world pose of the shape
    Quat rotation{1, 0, 0, 0};
    btTransform partOffset = btTransform::getIdentity();  // shape pose relative to its body's object
    bool dirty = true;
    std::uint64_t order = 0;  // when it was registered: changes are applied in this order
    bool badPose = false;     // its pose was not finite: left out until it is

    [[nodiscard]] bool StandsAlone() const;
};

struct BodyState {
    RigidBody* body = nullptr;
    std::vector<ColliderState*> parts;   // every collider that belongs to this body
    std::vector<ColliderState*> solids;  // the solid parts taking part, in shape child order
    std::unique_ptr<btRigidBody> rigid;  // created on first need, reused afterwards
    std::unique_ptr<btCompoundShape> compound;
    btTransform offset = btTransform::getIdentity();  // Bullet body frame relative to the object
    bool inWorld = false;                             // rigid added to the Bullet world
    Vec3 writtenPosition{0, 0, 0};                    // object pose last written by or read into the world
    Quat writtenRotation{1, 0, 0, 0};
    int layerSeen = 0;
    bool dirty = true;
    std::uint64_t order = 0;
    bool badPose = false;
};

[[nodiscard]] inline btVector3 ToBt(const Vec3& v) {
    return {v.x, v.y, v.z};
}
[[nodiscard]] inline btQuaternion ToBt(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
[[nodiscard]] inline Vec3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
[[nodiscard]] inline Quat FromBt(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
[[nodiscard]] inline btTransform ToBt(const Vec3& position, const Quat& rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

// The collider a Bullet object and shape child index stand for (nullptr when none).
[[nodiscard]] ColliderState* PartFor(const btCollisionObject* object, int childIndex);
// A collider parked in its world while it takes no part (see ColliderState::parked).
[[nodiscard]] inline bool IsParked(const btCollisionObject& object) {
    return object.getActivationState() == DISABLE_SIMULATION;
}
// The layer a Bullet object was filed under when it joined its world.
[[nodiscard]] int LayerOf(const btCollisionObject& object);

}  // namespace platform::physics_detail
