/*
 * The views look up the downloaded record on every call and choose per table, so downloaded tiers
 * can be served beside built-in enemies. The returned spans own nothing and go stale when the list
 * behind them is replaced or resized.
 */
#include "data/master/EnemyDefinition.h"

#include "data/master/DownloadedMasterData.h"

namespace kro::Common {

std::span<const TierDefinition> EnemyDefinition::enemyTierDefinitions() const {
    const auto* downloaded = DownloadedMasterData::Current();
    // Tests the optional, not the size: a downloaded empty list still replaces the built-in one.
    if (downloaded != nullptr && downloaded->loadedTierDefnitions) return *downloaded->loadedTierDefnitions;
    return _enemyTierDefinitions;
}

std::span<platform::SceneObject* const> EnemyDefinition::definedEnemyList() const {
    const auto* downloaded = DownloadedMasterData::Current();
    if (downloaded != nullptr && downloaded->loadedEnemies) return *downloaded->loadedEnemies;
    return _definedEnemyList;
}

std::span<const EnemySetTable> EnemyDefinition::enemySetTables() const {
    const auto* downloaded = DownloadedMasterData::Current();
    if (downloaded != nullptr && downloaded->loadedEnemySetTables) return *downloaded->loadedEnemySetTables;
    return _enemySetTables;
}

}  // namespace kro::Common
