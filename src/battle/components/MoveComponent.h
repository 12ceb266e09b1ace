// MoveComponent - a wanted direction that MoveSystem turns into the velocity
// of the entity's rigid body, with a short acceleration ramp.
//
// Used by the player (direction from the stick), resting guns (unnormalised
// pull toward their resting point), bullets, rockets and pickups. Enemy
// movers switch `enable` off while a navigation agent drives the body.
#pragma once

#include "framework/IComponent.h"
#include "platform/core/CloneMap.h"
#include "platform/core/Math.h"

namespace platform {
class RigidBody;
}  // namespace platform

namespace kro::Battle {

class MoveComponent : public Tessel::Component<MoveComponent, Tessel::ComponentTypeId::MoveComponent> {
public:
    bool enable = true;
    float moveSpeed = 1.0F;         // units per second at full ramp
    float currentMoveSpeed = 0.0F;  // ramp factor 0 ... 1
    platform::Vec3 targetPosition{0, 0, 0};
    bool fixLocation = false;  // true: the mover does not turn the entity to its direction
    platform::Vec3 direction{0, 0, 0};
    platform::RigidBody* rigidbody = nullptr;

    void RemapReferences(const platform::CloneMap& map) override { map.RemapInPlace(rigidbody); }
};

}  // namespace kro::Battle
