#include "data/upgrades/BackPackUpgrades.h"

#include "data/upgrades/LevelValues.h"

namespace kro::Common::PermanentUpgrades {

void ItemSellingPriceUp::SetValue(const std::vector<std::string>& newValueStrs) {
    amountOnLevel = ParseLevelValues<int>(newValueStrs);
}

void ItemSellingPriceUp::ApplyPermanentUpgrade(int currentLevel,
                                               IPermanentUpgradeBackPackTarget& target) const {
    if (const auto value = ValueForLevel(amountOnLevel, currentLevel, "ItemSellingPriceUp")) {
        target.SetAdditionalSellingPrice(*value);
    }
}

}  // namespace kro::Common::PermanentUpgrades
