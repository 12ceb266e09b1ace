// DownloadedMasterData - master tables the debug tools downloaded while the
// game runs, which the resource views prefer to the built-in data.
//
// The debug manager owns one and installs it with SetCurrent while it exists;
// each table stays empty (nullopt) until its download succeeded. Without an
// installed record, every view reads the built-in data. Main thread only;
// tests reset it with SetCurrent(nullptr).
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/csv/CSVReader.h"
#include "data/fwd.h"
#include "data/master/EnemyDefinition.h"
#include "data/master/ItemStatus.h"
#include "data/master/StageData.h"
#include "data/upgrades/PermanentUpgradeType.h"

namespace kro::Common {

class DownloadedMasterData {
public:
    std::optional<StageData> loadedStageData;
    std::optional<std::vector<std::shared_ptr<AItemStatus>>> loadedItemStatuses;
    std::optional<std::vector<platform::SceneObject*>> loadedEnemies;
    std::optional<Tessel::Common::CSVRows> loadedWeaponLotteryData;
    std::optional<std::vector<EnemySetTable>> loadedEnemySetTables;
    std::optional<std::vector<TierDefinition>> loadedTierDefnitions;
    std::optional<std::vector<int>> loadedRerollPrices;
    std::optional<std::vector<PermanentUpgradeType>> loadedPermanentUpgradeTypes;

    [[nodiscard]] static DownloadedMasterData* Current() noexcept { return current; }
    static void SetCurrent(DownloadedMasterData* installed) noexcept { current = installed; }

private:
    static inline DownloadedMasterData* current = nullptr;
};

}  // namespace kro::Common
