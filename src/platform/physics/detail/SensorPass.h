// SensorPass - finds what the world's sensors touch. Engine-internal.
//
// A sensor is a trigger on a rigid body that has no solid part (a bullet):
// the world moves its body itself, so it needs no place among Bullet's
// persistent pairs. Sensors live in a collision world of their own (where
// queries find them). Once per step the main world's colliders on layers
// that meet a sensor layer are laid into a grid; each sensor looks up its
// cells, and each candidate pair that the PairFilter admits is tested for
// overlap on the spot (closed form for spheres).
#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

#include "platform/physics/CollisionMatrix.h"
#include "platform/physics/detail/ContactTracker.h"
#include "platform/physics/detail/PairFilter.h"
#include "platform/physics/detail/UniformGrid.h"

namespace platform::physics_detail {

class SensorPass {
public:
    SensorPass(btCollisionWorld& sensorWorld, btCollisionWorld& mainWorld, const PairFilter& pairFilter);

    // Adds every overlap between a sensor and a main-world collider to the tracker;
    // sensorLayers holds the layers of all sensors.
    void Run(ContactTracker& contacts, LayerMask sensorLayers, const CollisionMatrix& layers);

private:
    void Test(const btCollisionObject& sensor, const btCollisionObject& other, ContactTracker& contacts);

    btCollisionWorld* sensors;
    btCollisionWorld* main;
    const PairFilter* filter;
    UniformGrid grid;
    std::vector<const btCollisionObject*> candidates;
};

}  // namespace platform::physics_detail
