// SheetTables - turns the rows of downloaded master sheets into master
// tables, through the importers of the data layer.
//
// Every sheet holds one record per row, as a whole comma-separated line in
// one column, from a first row on (DebugLayouts). SheetLines takes those cells and
// removes every double-quote character; tables marked nonEmptyOnly skip
// empty cells. Each function returns a complete new table or throws
// MasterDataError naming the sheet, row and cell: a sheet without a single
// record counts as an error too, since an empty table would leave the game
// without prices, items or floors. Nothing passed in is changed.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "data/csv/CSVReader.h"
#include "data/loaders/MasterDataLoader.h"
#include "data/master/EnemyDefinition.h"
#include "data/master/ItemStatus.h"
#include "data/master/StageData.h"
#include "data/upgrades/PermanentUpgradeType.h"
#include "debug/DebugLayouts.h"
#include "platform/core/SceneObject.h"

namespace kro::GameDebug {

using Rows = Tessel::Common::CSVRows;

namespace SheetTables {

// The name of the stage assembled from the stage sheets.
inline constexpr const char* DevelopStageName = "DevelopStage";

[[nodiscard]] std::vector<std::string> SheetLines(const Rows& rows, const SheetLayout& layout);

[[nodiscard]] std::vector<int> RerollPrices(const Rows& rows, const std::string& sheet);
[[nodiscard]] Rows WeaponLottery(const Rows& rows, const std::string& sheet);
[[nodiscard]] kro::Common::ImportedEnemies Enemies(const Rows& rows, const std::string& sheet,
                                                   const kro::Common::EnemyDefinition& enemyDefinition);
[[nodiscard]] std::vector<kro::Common::TierDefinition> EnemyTiers(
    const Rows& rows, const std::string& sheet, std::span<const kro::Common::TierDefinition> current);
[[nodiscard]] std::vector<std::shared_ptr<kro::Common::AItemStatus>> ItemStatuses(const Rows& rows,
                                                                                  const std::string& sheet);
[[nodiscard]] std::vector<kro::Common::PermanentUpgradeType> PermanentUpgrades(
    const Rows& rows, const std::string& sheet, std::span<const kro::Common::PermanentUpgradeType> baseTypes);
[[nodiscard]] std::vector<kro::Common::EnemySetTable> EnemySets(
    const Rows& rows, const std::string& sheet, const kro::Common::EnemyDefinition* enemyDefinition);

struct StageSheets {
    const Rows& appear;  // spawn settings
    std::string appearSheet;
    const Rows& floors;
    std::string floorSheet;
    const Rows& levels;
    std::string levelSheet;
};
// The new stage "DevelopStage": floors and spawns, then floor settings, then the level setting. Every
// floor must end up with an environment and the level table with at least one level.
[[nodiscard]] kro::Common::StageData Stage(const StageSheets& sheets,
                                           const kro::Common::EnemyDefinition* enemyDefinition,
                                           std::span<platform::SceneObject* const> stageEnvironments);

}  // namespace SheetTables
}  // namespace kro::GameDebug
