// BuffType - one kind of timed buff as the data defines it (weapon, enemy and
// item data hold it): how long it runs, in seconds, and what it does.
// Compared by identity: two references to the same record are the same buff,
// so a buff given again while it runs restarts instead of stacking.
#pragma once

#include "battle/buffs/ABuffFunc.h"
#include "data/common/Union.h"

namespace kro::Battle {

class BuffType {
public:
    float activeTime = 1.0F;  // seconds from its last start
    Tessel::Common::Union<ABuffFunc> buffFunc;
};

}  // namespace kro::Battle
