// Collision - what a behaviour learns when one of its colliders starts touching
// another solid collider. Seen from the receiving side: collider is the other
// collider, thisCollider the receiver's own. normal points from the other
// collider towards this one; relativeVelocity is the other body's velocity
// minus this body's (static colliders count as resting). Valid during the call.
#pragma once

#include "platform/core/Math.h"
#include "platform/physics/fwd.h"

namespace platform {

struct Collision {
    Collider* collider = nullptr;      // the other collider
    Collider* thisCollider = nullptr;  // the receiver's collider
    RigidBody* rigidBody = nullptr;    // the other collider's body, nullptr for a static collider
    Vec3 point{0, 0, 0};               // a world-space contact point
    Vec3 normal{0, 0, 0};
    Vec3 relativeVelocity{0, 0, 0};

    [[nodiscard]] SceneObject& Object() const;  // the other collider's object
};

}  // namespace platform
