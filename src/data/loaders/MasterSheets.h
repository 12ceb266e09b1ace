// MasterSheets - the master sheets shipped in a folder (assets/master), read
// as text: one file per table, each with one header row, in the record
// layouts of MasterDataLoader, SheetRecordLoader and BaseRecordLoader.
//
// Files: item_catalog.csv, items.csv, enemies.csv, enemy_tiers.csv,
// enemy_sets.csv, spawn_settings.csv, floor_settings.csv, level_setting.csv,
// upgrade_types.csv, permanent_upgrades.csv, reroll_prices.csv,
// weapon_lottery.csv. The header row is dropped from the record tables (its
// row number still counts in messages); the level setting and the weapon
// lottery keep theirs, as their layouts include it. A missing or unreadable
// file throws MasterDataError naming it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/csv/CSVReader.h"
#include "data/loaders/MasterDataError.h"

namespace kro::Common {

class MasterSheets {
public:
    struct Sheet {
        SheetSource source;              // file name, first record on row 2
        std::vector<std::string> lines;  // records, header removed
    };

    Sheet itemCatalog;
    Sheet items;
    Sheet enemies;
    Sheet enemyTiers;
    Sheet enemySets;
    Sheet spawnSettings;
    Sheet floorSettings;
    Sheet upgradeTypes;
    Sheet permanentUpgrades;
    Sheet rerollPrices;
    SheetSource levelSettingSource;
    Tessel::Common::CSVRows levelSetting;  // whole table, header first
    SheetSource weaponLotterySource;
    std::string weaponLotteryRawCSV;  // whole text, header first

    [[nodiscard]] static MasterSheets Read(const std::filesystem::path& folder);
    // Replaces the sheet of that file name by text, read by the rules of Read; false for a name not listed
    // above.
    bool SetSheet(std::string_view file, std::string_view text);
};

}  // namespace kro::Common
