/*
 * Handles the purchase of one upgrade level, from the checks to the payment, the report and the
 * save.
 */
#include "data/upgrades/PermanentUpgradeType.h"

#include <stdexcept>

#include "data/save/Singleton.h"
#include "platform/core/Log.h"

namespace kro::Common {

bool PermanentUpgradeType::TryUpgrade(int& targetLevel) const {
    // Tested before the price lookup, so a finished upgrade, which needs no further price, logs no
    // error.
    if (targetLevel >= upgradeDefinition.maxLevel) return false;
    const auto& prices = upgradeDefinition.requireOfNextLevel;
    if (targetLevel < 0 || static_cast<std::size_t>(targetLevel) >= prices.size()) {
        platform::Log::Error("PermanentUpgradeType '" + typeName + "' has no price for level " +
                             std::to_string(targetLevel + 1));
        return false;
    }
    if (Singleton::Current() == nullptr) throw std::logic_error("TryUpgrade before the process start-up");
    SaveData& saveData = Singleton::Get().saveData;
    // With prices {10, 20}, level 1 and 25 gems, the price is 20, leaving 5 gems and level 2. Both
    // changes come before Save so that they are written together when targetLevel is the saved
    // level.
    const int price = prices[static_cast<std::size_t>(targetLevel)];
    if (saveData.gem < price) return false;
    saveData.gem -= price;
    targetLevel += 1;
    const int playSeconds = static_cast<int>(saveData.wholePlayTime());
    if (reportUpgrade) reportUpgrade(*this, targetLevel, playSeconds);
    Singleton::Get().Save();
    return true;
}

}  // namespace kro::Common
