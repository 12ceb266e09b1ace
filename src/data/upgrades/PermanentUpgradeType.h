// PermanentUpgradeType - one permanent upgrade bought with gems in the title:
// its save key and analytics name, icon, level table and attribute.
//
// Levels live only in the save (SaveData::permanentUpgrades, keyed by
// typeName); the type is read-only data. TryUpgrade spends the gems of the
// process singleton's save and writes the save. The purchase is reported
// through `reportUpgrade`, which the analytics layer installs at start-up
// (this layer cannot call it directly); empty means nobody listens.
#pragma once

#include <functional>
#include <string>

#include "data/common/Union.h"
#include "data/fwd.h"
#include "data/upgrades/APermanentUpgradeAttribute.h"
#include "data/upgrades/UpgradeDefinition.h"

namespace kro::Common {

class PermanentUpgradeType {
public:
    std::string typeName;
    const platform::Sprite* iconImage = nullptr;
    Tessel::Common::UpgradeDefinition upgradeDefinition;
    Tessel::Common::Union<PermanentUpgrades::APermanentUpgradeAttribute> attribute;

    // Buys the next level: false (nothing changes) at maxLevel or without enough gems;
    // otherwise takes the price from the save's gems, raises targetLevel (the saved
    // level itself when the caller passes it), reports the purchase and saves.
    bool TryUpgrade(int& targetLevel) const;

    // (type, new level, whole play time in whole seconds)
    static inline std::function<void(const PermanentUpgradeType&, int, int)> reportUpgrade;
};

}  // namespace kro::Common
