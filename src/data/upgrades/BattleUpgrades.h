// The permanent upgrades applied at the start of every battle floor to the
// freshly built player: base damage of every gun (set, so applying twice is
// harmless) and player speed (added on top of the attachments' bonus). The
// battle calls them for saved levels above 0 through its target.
#pragma once

#include <vector>

#include "data/upgrades/APermanentUpgradeAttribute.h"

namespace kro::Common::PermanentUpgrades {

class BaseDamageUp : public APermanentUpgradeAttribute, public IPermanentUpgrade_ApplyBattle {
public:
    std::vector<int> additionalBaseDamage;

    void SetValue(const std::vector<std::string>& newValueStrs) override;
    [[nodiscard]] std::string LevelValueText(int level) const override;
    void ApplyPermanentUpgrade(int currentLevel, IPermanentUpgradeBattleTarget& target) const override;
};

class PlayerSpeedUp : public APermanentUpgradeAttribute, public IPermanentUpgrade_ApplyBattle {
public:
    std::vector<float> additionalBaseSpeed;

    void SetValue(const std::vector<std::string>& newValueStrs) override;
    [[nodiscard]] std::string LevelValueText(int level) const override;
    void ApplyPermanentUpgrade(int currentLevel, IPermanentUpgradeBattleTarget& target) const override;
};

}  // namespace kro::Common::PermanentUpgrades
