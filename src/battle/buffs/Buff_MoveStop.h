// Buff_MoveStop - a stun: the holder's body stops (kinematic), its navigation
// agent's speed is 0 and its animation freezes; at the end the agent gets its
// MoveComponent's moveSpeed back and the animation runs at speed 1.
#pragma once

#include "battle/buffs/ABuffFunc.h"

namespace kro::Battle {

class Buff_MoveStop : public ABuffFunc {
public:
    void GetBuff(BuffRecieverComponent& getter, BuffStatus& buffStatus,
                 SystemBaseItems& systemBaseItems) override;
    void ReleaseBuff(BuffRecieverComponent& releaser, BuffStatus& buffStatus,
                     SystemBaseItems& systemBaseItems) override;
    void OnUpdate(BuffRecieverComponent&, BuffStatus&, SystemBaseItems&, float) override {}
};

}  // namespace kro::Battle
