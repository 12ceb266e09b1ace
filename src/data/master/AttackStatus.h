// AttackStatus - the attack values a gun's bullets or an enemy's attacks
// carry: base power, critical chance (0 ... 1) and multiplier, and the buffs
// given to whoever is hit. Buff types are battle records compared by identity;
// a copy of the status shares them.
#pragma once

#include <memory>
#include <vector>

#include "data/fwd.h"

namespace kro::Common {

struct AttackStatus {
    int power = 0;
    float criticalRate = 0.0F;
    float criticalPower = 0.0F;
    std::vector<std::shared_ptr<kro::Battle::BuffType>> takeBuffs;
};

}  // namespace kro::Common
