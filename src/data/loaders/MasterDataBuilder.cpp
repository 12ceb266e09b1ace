/*
 * Builds one complete set of master data from the sheets, then copies it into the game's resource
 * records as a separate step. Each sheet goes through its own importer, and the checks here cover
 * what one sheet alone cannot show: references from enemy sets to enemies, from spawns to sets and
 * tiers, and from lottery rows to items. Building hands back a value and installs nothing, so a
 * sheet that fails leaves the installed lists unreplaced.
 */
#include "data/loaders/MasterDataBuilder.h"

#include <algorithm>
#include <set>

#include "data/csv/CSVReader.h"
#include "data/csv/Parse.h"
#include "data/loaders/BaseRecordLoader.h"
#include "data/loaders/MasterDataLoader.h"
#include "data/loaders/RecordCells.h"
#include "data/loaders/SheetRecordLoader.h"
#include "data/master/ResourcesData.h"

namespace kro::Common {

namespace {

void CheckEnemySets(const MasterSheets& sheets) {
    // All enemy IDs are gathered before any set is looked at, so the order of rows in the enemy
    // sheet does not matter.
    std::set<int> enemyIDs;
    for (std::size_t i = 0; i < sheets.enemies.lines.size(); ++i) {
        const RecordCells cells(sheets.enemies.lines[i], sheets.enemies.source, i);
        enemyIDs.insert(cells.Int(0, "enemy id"));
    }
    for (std::size_t i = 0; i < sheets.enemySets.lines.size(); ++i) {
        const RecordCells cells(sheets.enemySets.lines[i], sheets.enemySets.source, i);
        const int enemyID = cells.Int(2, "enemyID");
        if (!enemyIDs.contains(enemyID)) {
            cells.Fail(2, "enemyID",
                       "enemy " + std::to_string(enemyID) + " is not in " + sheets.enemies.source.sheet);
        }
    }
}

void CheckSpawns(const MasterSheets& sheets, std::size_t setCount, std::size_t tierCount) {
    const auto& spawns = sheets.spawnSettings;
    for (std::size_t i = 0; i < spawns.lines.size(); ++i) {
        const RecordCells cells(spawns.lines[i], spawns.source, i);
        const int set = cells.Int(3, "enemySetTableID");
        // The table ID is used as a zero-based index: with 5 sets, 0 to 4 pass and 5 is refused.
        // The sign is tested before the cast, which would turn -1 into a huge number.
        if (set < 0 || static_cast<std::size_t>(set) >= setCount) {
            cells.Fail(3, "enemySetTableID",
                       "enemy set " + std::to_string(set) + " does not exist (there are " +
                           std::to_string(setCount) + ")");
        }
        const int tier = cells.Int(4, "tier");
        // Unlike the set index, a tier equal to the count passes: with 3 tiers, 3 is accepted and
        // 4 is refused. A negative tier becomes a huge value in the cast and is refused too.
        if (static_cast<std::size_t>(tier) > tierCount) {
            cells.Fail(4, "tier",
                       "tier " + std::to_string(tier) + " does not exist (there are " +
                           std::to_string(tierCount) + ")");
        }
    }
}

// Each row must name an item the shop will find - the first item whose asset name
// contains "ID" and the row's ID must be that very item - and carry integer weights.
void CheckLottery(const MasterSheets& sheets, std::span<const std::shared_ptr<AItemStatus>> items) {
    const auto rows = Tessel::Common::CSVReader::LoadCSV(sheets.weaponLotteryRawCSV);
    std::vector<std::int64_t> columnTotals;  // by floor; 64 bits, as each weight may reach the range's top
    // Starts at 1 to skip the header row, while r still counts it, so error positions match the
    // text.
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const RecordCells cells(rows[r], sheets.weaponLotterySource, r);
        const int id = cells.Int(0, "ID");
        // Uses the cell's text and takes the first match, so item order matters: for ID 1, an
        // earlier item named with "ID12" is found first, its ID differs, and the row is refused.
        const std::string needle = "ID" + cells.Text(0);
        const auto found = std::find_if(items.begin(), items.end(), [&](const auto& item) {
            return item->name.find(needle) != std::string::npos;
        });
        if (found == items.end() || (*found)->ID != id) {
            cells.Fail(0, "ID", "the shop would not find item " + std::to_string(id) + " by its asset name");
        }
        // Cell 0 is the ID and the last cell is left out of the weights, so a row of 5 cells has
        // weights in cells 1 to 3.
        for (std::size_t c = 1; c + 1 < cells.Size(); ++c) {
            // The totals grow to the widest row; a shorter row simply adds nothing to the columns
            // it lacks.
            if (columnTotals.size() < c) columnTotals.resize(c, 0);
            columnTotals[c - 1] += cells.NumberInt(c, "weight", MasterRanges::kLotteryWeight);
        }
    }
    // A floor whose weights are all 0 would leave the shop with nothing to draw.
    for (std::size_t c = 0; c < columnTotals.size(); ++c) {
        if (columnTotals[c] > 0) continue;
        // A total exists only if some data row was read, so rows.front() is there. The error
        // points at the header cell of the column, c + 1 undoing the shift by the ID cell.
        const RecordCells header(rows.front(), sheets.weaponLotterySource, 0);
        header.Fail(c + 1, "weight", "every weight in this floor's column is 0");
    }
}

}  // namespace

// The order of steps matters. The spawn check needs the finished set and tier lists, the floor
// settings are applied to the stage made from the spawn sheet, and the lottery check searches the
// imported items. Any importer or check that throws ends the build without a result.
MasterData MasterDataBuilder::Build(const MasterSheets& sheets, const MasterDataInputs& inputs) {
    MasterData data;
    data.itemStatuses = MasterDataLoader::ImportFromCSV_ItemStatuses(sheets.items.lines, inputs.baseItems,
                                                                     sheets.items.source);
    data.enemySetTables = MasterDataLoader::ImportFromCSV_EnemtSetTables(sheets.enemySets.lines, nullptr,
                                                                         sheets.enemySets.source);
    CheckEnemySets(sheets);
    data.enemyTierDefinitions = SheetRecordLoader::ImportEnemyTiers(
        sheets.enemyTiers.lines, inputs.currentTiers, sheets.enemyTiers.source);

    StageData stage = MasterDataLoader::ImportFromCSV_SpawnSetting(sheets.spawnSettings.lines, nullptr,
                                                                   nullptr, sheets.spawnSettings.source);
    CheckSpawns(sheets, data.enemySetTables.size(), data.enemyTierDefinitions.size());
    stage = SheetRecordLoader::ApplyFloorSettings(sheets.floorSettings.lines, stage, inputs.stageEnvironments,
                                                  sheets.floorSettings.source);
    stage.playerLevelSetting =
        SheetRecordLoader::ImportLevelSetting(sheets.levelSetting, sheets.levelSettingSource);
    stage.name = inputs.stageName;
    data.stage = std::move(stage);

    data.rerollPrices =
        SheetRecordLoader::ImportRerollPrices(sheets.rerollPrices.lines, sheets.rerollPrices.source);
    const auto baseTypes =
        BaseRecordLoader::ImportUpgradeTypes(sheets.upgradeTypes.lines, sheets.upgradeTypes.source);
    data.permanentUpgradeTypes = SheetRecordLoader::ImportPermanentUpgrades(
        sheets.permanentUpgrades.lines, baseTypes, sheets.permanentUpgrades.source);
    CheckLottery(sheets, data.itemStatuses);
    data.weaponLotteryRawCSV = sheets.weaponLotteryRawCSV;
    return data;
}

// Replaces the lists instead of adding to them, and the stage list ends up holding just this one
// stage. The items are held by shared pointer, so the resources and this record refer to the same
// item objects afterwards.
void MasterData::InstallInto(ResourcesData& resources, EnemyDefinition& enemyDefinition) const {
    resources._itemStatuses = itemStatuses;
    resources._stageDatas = {stage};
    resources.shopPriceData._priceDatas = rerollPrices;
    resources._permanentUpgradeTypes = permanentUpgradeTypes;
    resources.weaponLotteryRawCSV = weaponLotteryRawCSV;
    enemyDefinition._enemySetTables = enemySetTables;
    enemyDefinition._enemyTierDefinitions = enemyTierDefinitions;
}

}  // namespace kro::Common
