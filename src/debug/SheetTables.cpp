/*
 * Converts downloaded rows into typed master tables in two steps: Records cuts one line per row
 * out of the layout's column and throws if there are none, then an importer of the data layer
 * parses the lines. Most table functions are this pair with their own layout, and pass SourceOf so
 * that errors can point at a sheet row. Stage chains three sheets, each step working on the result
 * of the one before, and handles the level sheet differently: its rows go to the importer whole.
 * Results are built in locals and returned, so a throw leaves the caller's tables alone.
 */
#include "debug/SheetTables.h"

#include <algorithm>

#include "data/loaders/SheetRecordLoader.h"
#include "data/master/ResourcesData.h"
#include "data/save/Singleton.h"

namespace kro::GameDebug::SheetTables {
namespace {

using kro::Common::MasterDataError;
using kro::Common::SheetSource;

// In a layout start.x is the zero-based row and start.y the zero-based column, the reverse of the
// usual reading of x and y. A start.x of 1 is therefore reported as row 2.
SheetSource SourceOf(const std::string& sheet, const SheetLayout& layout) {
    // Messages count rows as a person reading the sheet does, from 1.
    return {sheet, layout.start.x + 1};
}

// The records of a sheet; a sheet without any is an error.
std::vector<std::string> Records(const Rows& rows, const std::string& sheet, const SheetLayout& layout) {
    std::vector<std::string> lines = SheetLines(rows, layout);
    if (lines.empty() ||
        (layout.nonEmptyOnly &&
         std::all_of(lines.begin(), lines.end(), [](const std::string& line) { return line.empty(); }))) {
        // The -1 stands in the cell position because the whole column is at fault, not one cell.
        // With start (1, 0) the text ends "no records in column 0 from row 2".
        throw MasterDataError(sheet, layout.start.x + 1, -1,
                              sheet + ": no records in column " + std::to_string(layout.start.y) +
                                  " from row " + std::to_string(layout.start.x + 1));
    }
    return lines;
}

}  // namespace

std::vector<std::string> SheetLines(const Rows& rows, const SheetLayout& layout) {
    std::vector<std::string> lines;
    const auto column = static_cast<std::size_t>(layout.start.y);
    for (std::size_t r = static_cast<std::size_t>(std::max(0, layout.start.x)); r < rows.size(); ++r) {
        // Rows may differ in length; one that ends before the column counts as an empty cell
        // instead of being read out of range.
        std::string cell = column < rows[r].size() ? rows[r][column] : std::string();
        // Quotes go before the empty test: the reader keeps them, so a blank cell can arrive as ""
        // and would otherwise pass as a record.
        std::erase(cell, '"');
        if (layout.nonEmptyOnly && cell.empty()) continue;
        lines.push_back(std::move(cell));
    }
    return lines;
}

std::vector<int> RerollPrices(const Rows& rows, const std::string& sheet) {
    const std::vector<std::string> lines = Records(rows, sheet, Layouts::RerollPrice);
    return kro::Common::SheetRecordLoader::ImportRerollPrices(lines, SourceOf(sheet, Layouts::RerollPrice));
}

// Unlike its neighbours, this importer is given no SheetSource, so it receives neither the sheet
// name nor the first row.
Rows WeaponLottery(const Rows& rows, const std::string& sheet) {
    const std::vector<std::string> lines = Records(rows, sheet, Layouts::WeaponLottery);
    return kro::Common::SheetRecordLoader::ImportWeaponLottery(lines);
}

kro::Common::ImportedEnemies Enemies(const Rows& rows, const std::string& sheet,
                                     const kro::Common::EnemyDefinition& enemyDefinition) {
    const std::vector<std::string> lines = Records(rows, sheet, Layouts::EnemyStatuses);
    return kro::Common::MasterDataLoader::ImportFromCSV_EnemyStatus(lines, enemyDefinition,
                                                                    SourceOf(sheet, Layouts::EnemyStatuses));
}

std::vector<kro::Common::TierDefinition> EnemyTiers(const Rows& rows, const std::string& sheet,
                                                    std::span<const kro::Common::TierDefinition> current) {
    const std::vector<std::string> lines = Records(rows, sheet, Layouts::EnemyTiers);
    return kro::Common::SheetRecordLoader::ImportEnemyTiers(lines, current,
                                                            SourceOf(sheet, Layouts::EnemyTiers));
}

std::vector<std::shared_ptr<kro::Common::AItemStatus>> ItemStatuses(const Rows& rows,
                                                                    const std::string& sheet) {
    const std::vector<std::string> lines = Records(rows, sheet, Layouts::ItemStatuses);
    const auto* singleton = kro::Common::Singleton::Current();
    // The statuses to update come from the current Singleton, not from a parameter, so its
    // resourceData must be in place before this call. Row and cell are -1 because the sheet itself
    // is not the cause.
    if (singleton == nullptr || singleton->resourceData == nullptr) {
        throw MasterDataError(sheet, -1, -1, sheet + ": there are no built-in item statuses to update");
    }
    return kro::Common::MasterDataLoader::ImportFromCSV_ItemStatuses(
        lines, singleton->resourceData->itemStatuses(), SourceOf(sheet, Layouts::ItemStatuses));
}

std::vector<kro::Common::PermanentUpgradeType> PermanentUpgrades(
    const Rows& rows, const std::string& sheet,
    std::span<const kro::Common::PermanentUpgradeType> baseTypes) {
    const std::vector<std::string> lines = Records(rows, sheet, Layouts::PermanentUpgradeTable);
    return kro::Common::SheetRecordLoader::ImportPermanentUpgrades(
        lines, baseTypes, SourceOf(sheet, Layouts::PermanentUpgradeTable));
}

std::vector<kro::Common::EnemySetTable> EnemySets(const Rows& rows, const std::string& sheet,
                                                  const kro::Common::EnemyDefinition* enemyDefinition) {
    const std::vector<std::string> lines = Records(rows, sheet, Layouts::EnemySetTable);
    return kro::Common::MasterDataLoader::ImportFromCSV_EnemtSetTables(
        lines, enemyDefinition, SourceOf(sheet, Layouts::EnemySetTable));
}

kro::Common::StageData Stage(const StageSheets& sheets, const kro::Common::EnemyDefinition* enemyDefinition,
                             std::span<platform::SceneObject* const> stageEnvironments) {
    const std::vector<std::string> appear =
        Records(sheets.appear, sheets.appearSheet, Layouts::EnemyAppearTable);
    // The spawn sheet comes first because it creates the stage whose floors the next two steps
    // fill and check.
    kro::Common::StageData stage = kro::Common::MasterDataLoader::ImportFromCSV_SpawnSetting(
        appear, enemyDefinition, nullptr, SourceOf(sheets.appearSheet, Layouts::EnemyAppearTable));

    const std::vector<std::string> floors =
        Records(sheets.floors, sheets.floorSheet, Layouts::FloorSettingTable);
    stage = kro::Common::SheetRecordLoader::ApplyFloorSettings(
        floors, stage, stageEnvironments, SourceOf(sheets.floorSheet, Layouts::FloorSettingTable));
    for (std::size_t f = 0; f < stage.floorDatas.size(); ++f) {
        // A floor without an environment could not be played.
        if (stage.floorDatas[f].stageEnvironment == nullptr) {
            // The error names the floor sheet, where the record is missing, although the floor
            // itself came from the spawn sheet. Index 2 is reported as floor 3.
            throw MasterDataError(sheets.floorSheet, -1, -1,
                                  sheets.floorSheet + ": floor " + std::to_string(f + 1) + " of " +
                                      sheets.appearSheet + " has no record, so it has no environment");
        }
    }

    // These rows skip Records, so no quotes are stripped and no empty check has run; the test on
    // nextLevelRequire below takes over that check.
    stage.playerLevelSetting =
        kro::Common::SheetRecordLoader::ImportLevelSetting(sheets.levels, {sheets.levelSheet, 1});
    if (stage.playerLevelSetting.nextLevelRequire.empty()) {
        throw MasterDataError(sheets.levelSheet, 2, 1, sheets.levelSheet + ": no level from row 2 on");
    }
    stage.name = DevelopStageName;
    return stage;
}

}  // namespace kro::GameDebug::SheetTables
