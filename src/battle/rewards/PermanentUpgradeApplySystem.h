// PermanentUpgradeApplySystem - applies, once before the first frame of every
// floor, the bought permanent upgrades that act in battle (gun damage, player
// speed) to the player the floor has just built. Runs after the gunner
// system's set-up (list order), so the guns exist. Levels 0 change nothing.
#pragma once

#include "framework/battle/AGameSystem.h"

namespace kro::Battle {

class PermanentUpgradeApplySystem : public AGameSystem {
public:
    void SystemSetupBeforeStart() override;
};

}  // namespace kro::Battle
