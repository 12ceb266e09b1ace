/*
 * Turns the sheet's texts into a list of selling bonuses per level, looks up the owned level in it
 * and hands the amount to the backpack's target, which is not called at level 0 or with an empty
 * list.
 */
#include "data/upgrades/BackPackUpgrades.h"

#include "data/upgrades/LevelValues.h"

namespace kro::Common::PermanentUpgrades {

std::string ItemSellingPriceUp::LevelValueText(int level) const {
    return PermanentUpgrades::LevelValueText(amountOnLevel, level);
}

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
