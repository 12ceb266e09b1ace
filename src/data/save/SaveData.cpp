/*
 * Keeps two parts of the save up to date: the accumulated play time and the level list of
 * permanent upgrades. Both functions change the data first and request the save last.
 */
#include "data/save/SaveData.h"

#include <algorithm>
#include <stdexcept>

#include "data/master/ResourcesData.h"
#include "data/save/DateTime.h"
#include "data/save/Singleton.h"

namespace kro::Common {

double SaveData::wholePlayTime() {
    const DateTime::Instant now = DateTime::Now();
    // An unset start counts nothing rather than the two thousand years since year 1,
    // and a clock turned back counts nothing rather than negative time.
    if (playStartTime != 0) {
        // Ticks are 100 ns, so 10,000 make a millisecond: 25,000,000 ticks are 2,500 ms and add
        // about 2.5 seconds.
        const auto elapsedTicks = (now - DateTime::Decode(playStartTime)).count();
        const double elapsedMilliseconds = static_cast<double>(elapsedTicks) / 10'000.0;
        _wholePlayTime += std::max(0.0, elapsedMilliseconds) * static_cast<double>(0.001F);
    }
    // Restarting the interval here keeps the next call from counting the same time again.
    playStartTime = DateTime::Encode(now);
    if (Singleton::Current() != nullptr) Singleton::Get().Save();
    return _wholePlayTime;
}

void SaveData::SetupPermanentUpgradeSaveData(SaveData& saveData) {
    const Singleton* process = Singleton::Current();
    // Checked before any level is touched, so a throw leaves the list as it was.
    if (process == nullptr || process->resourceData == nullptr) {
        throw std::logic_error("permanent upgrade levels set up before the resources were loaded");
    }
    const auto types = process->resourceData->permanentUpgradeTypes();
    auto& levels = saveData.permanentUpgrades;
    for (const PermanentUpgradeType& type : types) {
        // Only missing types are added, at level 0; existing levels are kept.
        if (!levels.GetElement(type.typeName)) levels.Add(type.typeName, 0);
    }
    levels.ForEach([&](const auto& element) {
        // Levels whose key matches no current type name are dropped.
        const bool known = std::any_of(types.begin(), types.end(), [&](const PermanentUpgradeType& type) {
            return type.typeName == element->key;
        });
        if (!known) levels.RemoveKey(element->key);
    });
    process->Save();
}

}  // namespace kro::Common
