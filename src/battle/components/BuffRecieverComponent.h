// BuffRecieverComponent - a character that can receive timed buffs
// (invincibility, stun). The active buffs are kept and run by the buff
// system; buff types are shared records compared by identity.
#pragma once

#include <memory>
#include <vector>

#include "framework/IComponent.h"

namespace kro::Battle {

class BuffType;

// One active buff.
struct BuffStatus {
    float timeCounter = 0.0F;      // seconds active
    float disActivateTime = 0.0F;  // the buff type's activeTime when it started
    std::shared_ptr<BuffType> buffType;
};

class BuffRecieverComponent
    : public Tessel::Component<BuffRecieverComponent, Tessel::ComponentTypeId::BuffRecieverComponent> {
public:
    std::vector<BuffStatus> currentBuffs;
};

}  // namespace kro::Battle
