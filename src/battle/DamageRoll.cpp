/*
 * Turns one supplied draw into a damage amount.
 */
#include "battle/DamageRoll.h"

namespace kro::Battle {

DamageRoll DamageRoll::From(const kro::Common::AttackStatus& status, float roll) {
    const bool critical = roll <= status.criticalRate;
    const float multiplier = critical ? status.criticalPower : 1.0F;
    // Power 15 with criticalPower 1.5 gives 22.5, cut to 22.
    return DamageRoll{static_cast<int>(static_cast<float>(status.power) * multiplier), critical};
}

}  // namespace kro::Battle
