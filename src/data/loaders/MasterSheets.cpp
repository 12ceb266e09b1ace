/*
 * Loads the sheet files of a folder into memory as text. Read walks the list of file names and
 * passes each text to SetSheet, which alone decides by name where and in what form it is kept.
 * Cells are not checked here; that is left to the importers, which use the stored source to count
 * rows.
 */
#include "data/loaders/MasterSheets.h"

#include <fstream>
#include <sstream>

namespace kro::Common {

namespace {

// Binary mode hands the line ends on unconverted. The stream is tested after copying, so a failed
// open and a read error end in the same exception; row 0 and cell -1 stand for the file as a
// whole.
std::string ReadText(const std::filesystem::path& folder, const std::string& file) {
    std::ifstream stream(folder / file, std::ios::binary);
    std::ostringstream text;
    if (stream) text << stream.rdbuf();
    if (!stream || stream.bad()) {
        throw MasterDataError(file, 0, -1, "cannot read the master sheet " + (folder / file).string());
    }
    return text.str();
}

MasterSheets::Sheet RecordSheet(std::string_view file, std::string_view text) {
    MasterSheets::Sheet sheet{{std::string(file), 2}, {}};
    const auto lines = Tessel::Common::CSVReader::SplitLines(text);
    for (std::size_t i = 1; i < lines.size(); ++i) sheet.lines.emplace_back(lines[i]);
    return sheet;
}

// Every name here needs a branch in SetSheet, because Read ignores its result.
constexpr std::string_view kFiles[] = {"item_catalog.csv",   "items.csv",         "enemies.csv",
                                       "enemy_tiers.csv",    "enemy_sets.csv",    "spawn_settings.csv",
                                       "floor_settings.csv", "upgrade_types.csv", "permanent_upgrades.csv",
                                       "reroll_prices.csv",  "level_setting.csv", "weapon_lottery.csv"};

}  // namespace

MasterSheets MasterSheets::Read(const std::filesystem::path& folder) {
    MasterSheets sheets;
    for (const std::string_view file : kFiles) sheets.SetSheet(file, ReadText(folder, std::string(file)));
    return sheets;
}

bool MasterSheets::SetSheet(std::string_view file, std::string_view text) {
    Sheet* records = file == "item_catalog.csv"         ? &itemCatalog
                     : file == "items.csv"              ? &items
                     : file == "enemies.csv"            ? &enemies
                     : file == "enemy_tiers.csv"        ? &enemyTiers
                     : file == "enemy_sets.csv"         ? &enemySets
                     : file == "spawn_settings.csv"     ? &spawnSettings
                     : file == "floor_settings.csv"     ? &floorSettings
                     : file == "upgrade_types.csv"      ? &upgradeTypes
                     : file == "permanent_upgrades.csv" ? &permanentUpgrades
                     : file == "reroll_prices.csv"      ? &rerollPrices
                                                        : nullptr;
    if (records != nullptr) {
        *records = RecordSheet(file, text);
    } else if (file == "level_setting.csv") {
        // The header stays in this table, so counting starts at row 1 and rows[1] is reported as
        // row 2.
        levelSettingSource = {std::string(file), 1};
        levelSetting = Tessel::Common::CSVReader::LoadCSV(text);
    } else if (file == "weapon_lottery.csv") {
        weaponLotterySource = {std::string(file), 1};
        weaponLotteryRawCSV = std::string(text);
    } else {
        return false;
    }
    return true;
}

}  // namespace kro::Common
