// LifeTimeGroup (battle, slot 9) - the plain group of the battle's
// LifeTimeComponent. Its count is restarted by the life-time system's spawn
// listener, not by the group.
#pragma once

#include "framework/ComponentGroup.h"
#include "framework/battle/LifeTimeComponent.h"

namespace kro::Battle {

class LifeTimeGroup : public Tessel::ComponentGroup<LifeTimeGroup, LifeTimeComponent> {
public:
    static constexpr Tessel::GroupSlot kGroupSlot = Tessel::GroupSlot::BattleLifeTimeGroup;
};

}  // namespace kro::Battle
