// RocketLauncher - shows the loaded rocket, aims, and fires one rocket
// straight at the target; the rocket starts at speed 1 and accelerates in
// flight. The gun waits 2 s before reloading. Without a target after the
// aim the attack ends unfired.
#pragma once

#include "battle/guns/AGunAttackFunction.h"

namespace kro::Battle {

class RocketLauncher : public AGunAttackFunction {
public:
    static constexpr float kAfterShotWait = 2.0F;
    static constexpr int kLoadedRocketRenderer = 1;

    void Attack(SystemBaseItems& systemBaseItems, GunComponent& gun) const override;

private:
    [[nodiscard]] platform::Sequence AttackIE(SystemBaseItems& systemBaseItems, GunComponent& gun) const;
    void Fire(SystemBaseItems& systemBaseItems, GunComponent& gun) const;
};

}  // namespace kro::Battle
