/*
 * Imports the tables around the battle: enemy tiers, floor settings, level thresholds, upgrades,
 * reroll prices and lottery rows. Numbers in the sheets count from 1 and are checked before they
 * become indices from 0. What a sheet cannot hold, such as materials, environments and upgrade
 * types, is looked up by number in lists the caller passes in. ApplyFloorSettings needs a stage
 * that already has its floors, as it adds none.
 */
#include "data/loaders/SheetRecordLoader.h"

#include <algorithm>

#include "data/loaders/RecordCells.h"

namespace kro::Common {

// Returns the tiers in record order. The tier number only selects the material; it does not decide
// the position in the result.
std::vector<TierDefinition> SheetRecordLoader::ImportEnemyTiers(Lines lines,
                                                                std::span<const TierDefinition> current,
                                                                const SheetSource& source) {
    std::vector<TierDefinition> result;
    result.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const RecordCells cells(lines[i], source, i);
        cells.Require(6);
        const int number = cells.Int(0, "tier");
        if (number < 1) cells.Fail(0, "tier", "tier numbers start at 1");
        TierDefinition tier;
        // With three current tiers, number 3 takes the material at index 2, while number 4 keeps
        // the default material. An empty current list is therefore allowed.
        if (static_cast<std::size_t>(number) <= current.size()) {
            tier.material = current[static_cast<std::size_t>(number) - 1].material;
        }
        tier.getMoneyAmount = cells.Int(1, "getMoneyAmount", MasterRanges::kRewardPerKill);
        tier.getExpAmount = cells.Int(2, "getExpAmount", MasterRanges::kRewardPerKill);
        tier.hpMultiplier = cells.Float(3, "hpMultiplier", MasterRanges::kTierMultiplier);
        tier.attackMultiplier = cells.Float(4, "attackMultiplier", MasterRanges::kTierMultiplier);
        tier.speedMultipllier = cells.Float(5, "speedMultipllier", MasterRanges::kTierMultiplier);
        result.push_back(tier);
    }
    return result;
}

// Writes the settings into a copy of the stage. Floors without a record keep their values, and if
// a floor is listed twice the later record wins.
StageData SheetRecordLoader::ApplyFloorSettings(Lines lines, const StageData& stage,
                                                std::span<platform::SceneObject* const> stageEnvironments,
                                                const SheetSource& source) {
    StageData result = stage;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const RecordCells cells(lines[i], source, i);
        cells.Require(4);
        const int floorNumber = cells.Int(0, "floor");
        // A record for a floor the stage does not have is skipped, not refused, and its other
        // cells are not checked. With five floors, a record for floor 6 has no effect.
        if (floorNumber < 1 || static_cast<std::size_t>(floorNumber) > result.floorDatas.size()) continue;
        FloorData& floor = result.floorDatas[static_cast<std::size_t>(floorNumber) - 1];
        floor.battleTime = cells.Float(1, "battleTime", MasterRanges::kBattleTime);
        const int environment = cells.Int(2, "environment");
        if (environment < 1 || static_cast<std::size_t>(environment) > stageEnvironments.size()) {
            cells.Fail(2, "environment",
                       "no environment " + std::to_string(environment) + " (there are " +
                           std::to_string(stageEnvironments.size()) + ")");
        }
        floor.stageEnvironment = stageEnvironments[static_cast<std::size_t>(environment) - 1];
        floor.environmentRotateAmount =
            cells.Float(3, "environmentRotateAmount", MasterRanges::kRotateAmount);
    }
    return result;
}

// Reads the thresholds from cell 1 of each row after the header; cell 0 is ignored. The loop index
// is also the row offset, so skipping row 0 keeps the reported rows right.
LevelSetting SheetRecordLoader::ImportLevelSetting(const Tessel::Common::CSVRows& rows,
                                                   const SheetSource& source) {
    LevelSetting setting;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Works on a copy because rows is const. Removing the quote characters lets a cell holding
        // "120" in quotes parse as 120.
        std::vector<std::string> cells = rows[i];
        for (std::string& cell : cells) std::erase(cell, '"');
        const RecordCells record(std::move(cells), source, i);
        record.Require(2);
        setting.nextLevelRequire.push_back(record.Int(1, "nextLevelRequire", MasterRanges::kLevelRequire));
    }
    if (setting.nextLevelRequire.empty()) {
        throw MasterDataError(source.sheet, source.firstRow, -1,
                              source.sheet + ": no level: the table needs at least one");
    }
    return setting;
}

// Builds each upgrade from a copy of its base type, replacing the level count, the prices and, if
// there is an attribute, its values.
std::vector<PermanentUpgradeType> SheetRecordLoader::ImportPermanentUpgrades(
    Lines lines, std::span<const PermanentUpgradeType> baseTypes, const SheetSource& source) {
    // The value cells have fixed room for five levels, cells 2 to 6, and prices start at cell 7
    // however many levels are used. With maxLevel 3 the values are cells 2 to 4 and the prices
    // cells 7 to 9.
    constexpr std::size_t kFirstValueCell = 2;
    constexpr std::size_t kFirstPriceCell = 7;
    std::vector<PermanentUpgradeType> result;
    result.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const RecordCells cells(lines[i], source, i);
        cells.Require(2);
        const int number = cells.Int(0, "upgrade");
        if (number < 1 || static_cast<std::size_t>(number) > baseTypes.size()) {
            cells.Fail(0, "upgrade",
                       "no upgrade type " + std::to_string(number) + " (there are " +
                           std::to_string(baseTypes.size()) + ")");
        }
        const int maxLevel = cells.Int(1, "maxLevel");
        // More levels would make the value cells run into the price cells.
        if (maxLevel < 0 || maxLevel > MaxUpgradeLevelInRecord) {
            cells.Fail(1, "maxLevel", "must be 0 to " + std::to_string(MaxUpgradeLevelInRecord));
        }
        // Converted only after the range check, as a negative level count would become a huge
        // size. The second cell check depends on it: maxLevel 3 needs 10 cells, and maxLevel 0
        // still needs 7.
        const auto levels = static_cast<std::size_t>(maxLevel);
        cells.Require(kFirstPriceCell + levels);
        PermanentUpgradeType type = baseTypes[static_cast<std::size_t>(number) - 1];
        type.upgradeDefinition.maxLevel = maxLevel;
        // The copied type may bring prices of its own; without clearing, the sheet's prices would
        // be appended after them.
        type.upgradeDefinition.requireOfNextLevel.clear();
        for (std::size_t level = 0; level < levels; ++level) {
            type.upgradeDefinition.requireOfNextLevel.push_back(
                cells.Int(kFirstPriceCell + level, "requireOfNextLevel", MasterRanges::kPrice));
        }
        std::vector<std::string> values;
        for (std::size_t level = 0; level < levels; ++level) {
            values.push_back(cells.Text(kFirstValueCell + level));
        }
        // A type without an attribute has nothing to take the values, so its value cells are
        // ignored.
        if (auto* attribute = type.attribute.Item()) {
            try {
                attribute->SetValue(values);
            } catch (const PermanentUpgrades::ValueFormatError& error) {
                // The position counts within values, so adding the first value cell gives the
                // sheet cell: position 1 is reported as cell 3.
                cells.Fail(kFirstValueCell + error.position, "value", error.what());
            }
        }
        result.push_back(std::move(type));
    }
    return result;
}

// Takes the price from cell 2 and returns the prices in sheet order; cells 0 and 1 must exist but
// are not read.
std::vector<int> SheetRecordLoader::ImportRerollPrices(Lines lines, const SheetSource& source) {
    std::vector<int> prices;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Blank lines are skipped but still counted by i. With first row 2, a price after one
        // record and one blank line is reported as row 4.
        if (lines[i].empty()) continue;
        const RecordCells cells(lines[i], source, i);
        cells.Require(3);
        prices.push_back(cells.Int(2, "price", MasterRanges::kPrice));
    }
    return prices;
}

// Splits the lines without checking any cell. Row 0 is left empty so that the records start at
// index 1, as in a table that keeps its header.
Tessel::Common::CSVRows SheetRecordLoader::ImportWeaponLottery(Lines lines) {
    Tessel::Common::CSVRows rows;
    rows.emplace_back();
    for (const std::string& line : lines) {
        if (!line.empty()) rows.push_back(Tessel::Common::CSVReader::SplitPlain(line));
    }
    return rows;
}

}  // namespace kro::Common
