// Grenede - aims, winds up for 0.75 s and throws one grenade in a ballistic
// arc toward the target (an impulse that grows with the distance), then hides
// the gun for 3 s while the grenade flies; the gun reappears at the gunman's
// carry point. Without a target at the throw, the attack ends unthrown.
#pragma once

#include "battle/guns/AGunAttackFunction.h"

namespace kro::Battle {

class Grenede : public AGunAttackFunction {
public:
    static constexpr float kWindupTime = 0.75F;
    static constexpr float kHiddenTime = 3.0F;

    float throwPower = 1.0F;
    float throwAngle = 70.0F;  // degrees above the muzzle's forward

    void Attack(SystemBaseItems& systemBaseItems, GunComponent& gun) const override;

private:
    [[nodiscard]] platform::Sequence AttackIE(SystemBaseItems& systemBaseItems, GunComponent& gun) const;
    void Throw(SystemBaseItems& systemBaseItems, GunComponent& gun) const;
};

}  // namespace kro::Battle
