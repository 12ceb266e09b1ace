// DamageRoll - the one critical roll of an attacker's damage batch.
//
// A batch (all targets one attacker touched in one frame) gets a single roll:
// r <= criticalRate is a critical hit, and the amount is power times
// criticalPower, truncated toward zero; otherwise the plain power.
#pragma once

#include "data/master/AttackStatus.h"

namespace kro::Battle {

struct DamageRoll {
    int amount = 0;
    bool critical = false;

    // `roll` is a draw uniform in 0 ... 1.
    [[nodiscard]] static DamageRoll From(const kro::Common::AttackStatus& status, float roll);
};

}  // namespace kro::Battle
