// LifeTimeGroup (Tessel, slot 0) - the group of Tessel::LifeTimeComponent;
// registering an entity restarts its life time.
#pragma once

#include "framework/LifeTimeComponent.h"
#include "framework/ResettingLifeTimeGroup.h"

namespace Tessel {

class LifeTimeGroup : public ResettingLifeTimeGroup<LifeTimeGroup, LifeTimeComponent> {
public:
    static constexpr GroupSlot kGroupSlot = GroupSlot::LifeTimeGroup;
};

}  // namespace Tessel
