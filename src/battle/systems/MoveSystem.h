// MoveSystem - turns the wanted direction of every MoveComponent into the
// velocity of its rigid body, with a short acceleration ramp
// (moveSpeedAccelerationPower per second, from 0 to 1). An effect system: it
// keeps running after the floor has ended.
//
// A zero direction only lowers the ramp; the body keeps the velocity it has,
// under the physics settings of its template (drag), so a released player
// slides to rest. Entities with `enable` false are neither moved nor ramped.
#pragma once

#include "framework/SystemPhases.h"
#include "framework/battle/AGameSystem.h"

namespace kro::Battle {

class MoveComponent;
class MoveGroup;

class MoveSystem : public AGameSystem, public Tessel::IUpdateSystem {
public:
    void OnUpdate(float deltaTime) override;

    // One entity's step; `accelerationPower` is the ramp rate per second.
    static void Move(MoveComponent& move, float accelerationPower, float deltaTime);
};

}  // namespace kro::Battle
