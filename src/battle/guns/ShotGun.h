// ShotGun - each step fires a burst of up to fireBulletNum bullets, one at
// each of the nearest characters a sphere cast along the muzzle finds
// (radius attackSize, length attackRange, the battle's enemy layers). A burst
// that finds nobody is spent all the same.
#pragma once

#include <vector>

#include "battle/guns/AMagazineGunAttack.h"
#include "battle/guns/ShotgunBurst.h"
#include "platform/physics/RayHit.h"

namespace kro::Battle {

class ShotGun : public AMagazineGunAttack {
public:
    int fireBulletNum = 0;
    float attackSize = 0.0F;  // radius of the sphere cast

protected:
    void FireStep(SystemBaseItems& systemBaseItems, GunComponent& gun) const override;

private:
    // Scratch lists of one burst, reused so a burst allocates nothing once warm.
    mutable std::vector<platform::RayHit> hits;
    mutable std::vector<ShotgunCandidate> candidates;
    mutable std::vector<int> chosen;
};

}  // namespace kro::Battle
