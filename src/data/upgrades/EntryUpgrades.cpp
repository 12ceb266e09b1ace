/*
 * Changes a new run's record according to the owned upgrades. Hit points and money come from
 * per-level lists through ValueForLevel, while the weapon tier is worked out from the level itself
 * and the item table in the process singleton. The tier upgrade therefore needs the resources to
 * be loaded first, and the other two do not.
 */
#include "data/upgrades/EntryUpgrades.h"

#include <stdexcept>
#include <string>

#include "data/master/ItemStatus.h"
#include "data/master/ResourcesData.h"
#include "data/save/SaveData.h"
#include "data/save/Singleton.h"
#include "data/upgrades/LevelValues.h"
#include "platform/core/Log.h"

namespace kro::Common::PermanentUpgrades {

std::string MaxHPUp::LevelValueText(int level) const {
    return PermanentUpgrades::LevelValueText(additionalMaxHP, level);
}

void MaxHPUp::SetValue(const std::vector<std::string>& newValueStrs) {
    additionalMaxHP = ParseLevelValues<int>(newValueStrs);
}

// Example: hpMax 100 with a value of 20 becomes 120, and hp is then set to 120. The maximum must
// be raised first, or the run would start below full health.
void MaxHPUp::ApplyPermanentUpgrade(int currentLevel, SaveData& saveData) const {
    const auto value = ValueForLevel(additionalMaxHP, currentLevel, "MaxHPUp");
    if (!value) return;
    saveData.mainGame.hpMax += *value;
    saveData.mainGame.hp = saveData.mainGame.hpMax;
}

std::string InitMoneyUp::LevelValueText(int level) const {
    return PermanentUpgrades::LevelValueText(amountOnLevel, level);
}

void InitMoneyUp::SetValue(const std::vector<std::string>& newValueStrs) {
    amountOnLevel = ParseLevelValues<int>(newValueStrs);
}

void InitMoneyUp::ApplyPermanentUpgrade(int currentLevel, SaveData& saveData) const {
    if (const auto value = ValueForLevel(amountOnLevel, currentLevel, "InitMoneyUp")) {
        saveData.mainGame.money += *value;
    }
}

namespace {

// The returned pointer is borrowed from the table's shared_ptr and is null when the ID is unknown.
const AItemStatus* FindByID(std::span<const std::shared_ptr<AItemStatus>> items, int id) {
    for (const auto& item : items) {
        if (item->ID == id) return item.get();
    }
    return nullptr;
}

// Matching the name as well as the ID stops a step past the last tier from landing on a different
// item that happens to own the next ID.
const AItemStatus* FindTier(std::span<const std::shared_ptr<AItemStatus>> items, const AItemStatus& base,
                            int id) {
    for (const auto& item : items) {
        if (item->displayName == base.displayName && item->ID == id) return item.get();
    }
    return nullptr;
}

}  // namespace

std::string InitTierUp::LevelValueText(int level) const {
    return level >= 1 ? std::to_string(level) : std::string();
}

void InitTierUp::ApplyPermanentUpgrade(int currentLevel, SaveData& saveData) const {
    // Leaves before the singleton is looked at, so level 0 does not throw even when the resources
    // are not loaded.
    if (currentLevel < 1) return;
    auto& stock = saveData.mainGame.stockWeaponDatas;
    if (stock.empty()) {
        platform::Log::Error("InitTierUp: the run has no starting weapon to raise");
        return;
    }
    const Singleton* process = Singleton::Current();
    // Missing resources mean a wrong order of calls and throw; gaps in the data are logged and the
    // run goes on.
    if (process == nullptr || process->resourceData == nullptr) {
        throw std::logic_error("InitTierUp applied before the resources were loaded");
    }
    const auto items = process->resourceData->itemStatuses();
    const AItemStatus* start = FindByID(items, stock.front().weaponID);
    if (start == nullptr) {
        platform::Log::Error("InitTierUp: the starting weapon ID " + std::to_string(stock.front().weaponID) +
                             " is not in the item table");
        return;
    }
    // Data without the full tier range still raises the weapon as far as its tiers go.
    for (int step = currentLevel; step >= 1; --step) {
        if (const AItemStatus* raised = FindTier(items, *start, start->ID + step)) {
            if (step < currentLevel) {
                platform::Log::Error("InitTierUp: " + start->displayName + " has no item " +
                                     std::to_string(currentLevel) + " tiers up; raised " +
                                     std::to_string(step));
            }
            stock.front().weaponID = raised->ID;
            return;
        }
    }
    platform::Log::Error("InitTierUp: " + start->displayName +
                         " has no higher tier; the weapon is unchanged");
}

}  // namespace kro::Common::PermanentUpgrades
