#include "data/loaders/MasterSheets.h"

#include <fstream>
#include <sstream>

namespace kro::Common {

namespace {

std::string ReadText(const std::filesystem::path& folder, const std::string& file) {
    std::ifstream stream(folder / file, std::ios::binary);
    std::ostringstream text;
    if (stream) text << stream.rdbuf();
    if (!stream || stream.bad()) {
        throw MasterDataError(file, 0, -1, "cannot read the master sheet " + (folder / file).string());
    }
    return text.str();
}

MasterSheets::Sheet ReadSheet(const std::filesystem::path& folder, const std::string& file) {
    MasterSheets::Sheet sheet{{file, 2}, {}};
    const std::string text = ReadText(folder, file);
    const auto lines = Tessel::Common::CSVReader::SplitLines(text);
    for (std::size_t i = 1; i < lines.size(); ++i) sheet.lines.emplace_back(lines[i]);
    return sheet;
}

}  // namespace

MasterSheets MasterSheets::Read(const std::filesystem::path& folder) {
    MasterSheets sheets;
    sheets.itemCatalog = ReadSheet(folder, "item_catalog.csv");
    sheets.items = ReadSheet(folder, "items.csv");
    sheets.enemies = ReadSheet(folder, "enemies.csv");
    sheets.enemyTiers = ReadSheet(folder, "enemy_tiers.csv");
    sheets.enemySets = ReadSheet(folder, "enemy_sets.csv");
    sheets.spawnSettings = ReadSheet(folder, "spawn_settings.csv");
    sheets.floorSettings = ReadSheet(folder, "floor_settings.csv");
    sheets.upgradeTypes = ReadSheet(folder, "upgrade_types.csv");
    sheets.permanentUpgrades = ReadSheet(folder, "permanent_upgrades.csv");
    sheets.rerollPrices = ReadSheet(folder, "reroll_prices.csv");
    sheets.levelSettingSource = {"level_setting.csv", 1};
    sheets.levelSetting = Tessel::Common::CSVReader::LoadCSV(ReadText(folder, "level_setting.csv"));
    sheets.weaponLotterySource = {"weapon_lottery.csv", 1};
    sheets.weaponLotteryRawCSV = ReadText(folder, "weapon_lottery.csv");
    return sheets;
}

}  // namespace kro::Common
