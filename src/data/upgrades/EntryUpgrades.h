// The permanent upgrades applied once when a run starts, to the fresh run
// record: more maximum hit points, more starting money, a higher tier for the
// starting weapon. The title calls them for every saved upgrade, level 0
// included (which changes nothing).
#pragma once

#include <vector>

#include "data/upgrades/APermanentUpgradeAttribute.h"

namespace kro::Common::PermanentUpgrades {

// hpMax += value, then hp = hpMax.
class MaxHPUp : public APermanentUpgradeAttribute, public IPermanentUpgrade_ApplyEntry {
public:
    std::vector<int> additionalMaxHP;

    void SetValue(const std::vector<std::string>& newValueStrs) override;
    [[nodiscard]] std::string LevelValueText(int level) const override;
    void ApplyPermanentUpgrade(int currentLevel, SaveData& saveData) const override;
};

// money += value.
class InitMoneyUp : public APermanentUpgradeAttribute, public IPermanentUpgrade_ApplyEntry {
public:
    std::vector<int> amountOnLevel;

    void SetValue(const std::vector<std::string>& newValueStrs) override;
    [[nodiscard]] std::string LevelValueText(int level) const override;
    void ApplyPermanentUpgrade(int currentLevel, SaveData& saveData) const override;
};

// The first backpack weapon becomes the item `currentLevel` IDs above it with
// the same display name (tiers of one item have consecutive IDs). Reads the
// item table of the process singleton. No values.
class InitTierUp : public APermanentUpgradeAttribute, public IPermanentUpgrade_ApplyEntry {
public:
    [[nodiscard]] std::string LevelValueText(int level) const override;  // the tiers raised: the level
    void ApplyPermanentUpgrade(int currentLevel, SaveData& saveData) const override;
};

}  // namespace kro::Common::PermanentUpgrades
