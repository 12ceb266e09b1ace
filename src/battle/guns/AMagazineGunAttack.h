// AMagazineGunAttack - the pattern the handgun and the shotgun share: an
// opening aim, then the magazine fired step by step, attackInterval seconds
// apart, re-aiming between shots. A target lost between shots is replaced if
// another comes into range in the first half of the interval; otherwise the
// gun gives up the rest of its magazine and the unfired share is credited to
// its next reload. Kinds differ only in what one step fires (FireStep).
#pragma once

#include "battle/guns/AGunAttackFunction.h"

namespace kro::Battle {

class AMagazineGunAttack : public AGunAttackFunction {
public:
    void Attack(SystemBaseItems& systemBaseItems, GunComponent& gun) const override;

    // What happens between two shots at progress p of the interval; true when the gun gives up.
    static bool BetweenShots(SystemBaseItems& systemBaseItems, GunComponent& gun,
                             const platform::Vec3& offset, float p);

protected:
    // Fires one step of the magazine and lowers remainBulletCount by what it spent.
    virtual void FireStep(SystemBaseItems& systemBaseItems, GunComponent& gun) const = 0;

private:
    [[nodiscard]] platform::Sequence AttackIE(SystemBaseItems& systemBaseItems, GunComponent& gun) const;
};

}  // namespace kro::Battle
