// The permanent upgrade applied at the start of every backpack visit: extra
// money for every weapon sold. The backpack calls it for saved levels above 0.
#pragma once

#include <vector>

#include "data/upgrades/APermanentUpgradeAttribute.h"

namespace kro::Common::PermanentUpgrades {

class ItemSellingPriceUp : public APermanentUpgradeAttribute, public IPermanentUpgrade_ApplyBackPack {
public:
    std::vector<int> amountOnLevel;

    void SetValue(const std::vector<std::string>& newValueStrs) override;
    [[nodiscard]] std::string LevelValueText(int level) const override;
    void ApplyPermanentUpgrade(int currentLevel, IPermanentUpgradeBackPackTarget& target) const override;
};

}  // namespace kro::Common::PermanentUpgrades
