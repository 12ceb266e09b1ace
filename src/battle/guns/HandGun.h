// HandGun - fires its whole magazine one bullet per step, each along the
// muzzle's forward.
#pragma once

#include "battle/guns/AMagazineGunAttack.h"

namespace kro::Battle {

class HandGun : public AMagazineGunAttack {
protected:
    void FireStep(SystemBaseItems& systemBaseItems, GunComponent& gun) const override;
};

}  // namespace kro::Battle
