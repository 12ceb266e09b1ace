// LifeTimeGroup2 (slot 8) - the backpack's life-time group; registering an
// entity restarts its life time (the backpack has no reset listener).
#pragma once

#include "framework/ResettingLifeTimeGroup.h"
#include "framework/backpack/LifeTimeComponent2.h"

namespace kro::BackPack {

class LifeTimeGroup2 : public Tessel::ResettingLifeTimeGroup<LifeTimeGroup2, LifeTimeComponent2> {
public:
    static constexpr Tessel::GroupSlot kGroupSlot = Tessel::GroupSlot::LifeTimeGroup2;
};

}  // namespace kro::BackPack
