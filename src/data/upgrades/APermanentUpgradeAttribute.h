// APermanentUpgradeAttribute - what a permanent upgrade does, and the three
// moments at which owned levels are applied.
//
// An attribute holds one value per level (level L reads entry L - 1), set by
// the data or by SetValue from the master sheet's texts, and implements one
// of the apply interfaces: run start (entry), every battle floor, every
// backpack visit. Level 0 changes nothing. The battle and backpack effects
// reach scene state this layer cannot see, so they go through the small target
// interfaces below, which those scenes implement over their own player and
// GameStat. Attributes are copied with their holder (Union).
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "data/csv/Parse.h"

namespace kro::Common {
class SaveData;
}  // namespace kro::Common

namespace kro::Common::PermanentUpgrades {

// SetValue refused the text at `position` (0 = the value of level 1).
class ValueFormatError : public Tessel::Common::FormatError {
public:
    ValueFormatError(std::size_t position, const std::string& message)
        : FormatError(message), position(position) {}
    std::size_t position;
};

class APermanentUpgradeAttribute {
public:
    APermanentUpgradeAttribute() = default;
    APermanentUpgradeAttribute(const APermanentUpgradeAttribute&) = default;
    APermanentUpgradeAttribute& operator=(const APermanentUpgradeAttribute&) = default;
    virtual ~APermanentUpgradeAttribute() = default;

    // Replaces the value list by the parsed texts (one per level from level 1);
    // a text that does not parse throws ValueFormatError and keeps the old list.
    virtual void SetValue(const std::vector<std::string>& /*newValueStrs*/) {}
    // What owning `level` gives, as the number the apply operation uses (shortest text, e.g. "35" or
    // "0.2"), for the shop to show; empty at level 0 or without values.
    [[nodiscard]] virtual std::string LevelValueText(int /*level*/) const { return {}; }
};

// What a battle-floor upgrade changes on the player the battle has just built.
class IPermanentUpgradeBattleTarget {
public:
    virtual ~IPermanentUpgradeBattleTarget() = default;
    virtual void SetGunsAdditionalDamage(int additionalDamage) = 0;  // every held gun's upgrade record
    virtual void AddPlayerMoveSpeed(float additionalSpeed) = 0;
};

// What a backpack-visit upgrade changes in the fresh backpack GameStat.
class IPermanentUpgradeBackPackTarget {
public:
    virtual ~IPermanentUpgradeBackPackTarget() = default;
    virtual void SetAdditionalSellingPrice(int amount) = 0;
};

class IPermanentUpgrade_ApplyEntry {
public:
    virtual ~IPermanentUpgrade_ApplyEntry() = default;
    virtual void ApplyPermanentUpgrade(int currentLevel, SaveData& saveData) const = 0;
};

class IPermanentUpgrade_ApplyBattle {
public:
    virtual ~IPermanentUpgrade_ApplyBattle() = default;
    virtual void ApplyPermanentUpgrade(int currentLevel, IPermanentUpgradeBattleTarget& target) const = 0;
};

class IPermanentUpgrade_ApplyBackPack {
public:
    virtual ~IPermanentUpgrade_ApplyBackPack() = default;
    virtual void ApplyPermanentUpgrade(int currentLevel, IPermanentUpgradeBackPackTarget& target) const = 0;
};

}  // namespace kro::Common::PermanentUpgrades
