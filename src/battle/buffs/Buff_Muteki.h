// Buff_Muteki - invincibility: the holder's damage collider is off for the
// whole buff (no attack can land), and its character renderer wears the
// tuning record's mutekiMat, whose "_Interval" rises from 0 to INTERVAL_MAX
// over the buff through the scene's shared property block.
#pragma once

#include "battle/buffs/ABuffFunc.h"
#include "platform/render/NameHash.h"

namespace kro::Battle {

class Buff_Muteki : public ABuffFunc {
public:
    static constexpr float INTERVAL_MAX = 5.0F;
    static constexpr int INTERVAL_PROPERTYNAME = platform::NameHash("_Interval");

    void GetBuff(BuffRecieverComponent& getter, BuffStatus& buffStatus,
                 SystemBaseItems& systemBaseItems) override;
    void ReleaseBuff(BuffRecieverComponent& releaser, BuffStatus& buffStatus,
                     SystemBaseItems& systemBaseItems) override;
    void OnUpdate(BuffRecieverComponent& releaser, BuffStatus& buffStatus, SystemBaseItems& systemBaseItems,
                  float deltaTime) override;
};

}  // namespace kro::Battle
