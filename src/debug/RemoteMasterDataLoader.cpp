/*
 * Fills the target's downloaded tables from the spreadsheet, one sheet at a time. Fetch obtains
 * the rows, LoadTable hands them to a builder from SheetTables, and the result is assigned to the
 * target only once the builder has returned. A failure is logged and leaves that table as it was,
 * and the loads of other tables are not affected. The stage is the exception to this path, since
 * it is built from three sheets together.
 */
#include "debug/RemoteMasterDataLoader.h"

#include "battle/BattleResources.h"
#include "data/loaders/MasterDataError.h"
#include "data/master/ResourcesData.h"
#include "data/save/Singleton.h"
#include "debug/SheetDownloader.h"
#include "platform/core/Log.h"

namespace kro::GameDebug {
namespace {

using kro::Common::MasterDataError;

// Throws instead of returning null, so that missing resources end up in the caller's catch like a
// bad sheet does. It must therefore be called inside LoadTable's install step or another try
// block.
const kro::Common::ResourcesData& Resources(const std::string& sheet) {
    const auto* singleton = kro::Common::Singleton::Current();
    if (singleton == nullptr || singleton->resourceData == nullptr) {
        throw MasterDataError(sheet, -1, -1, "the game's resources are not loaded");
    }
    return *singleton->resourceData;
}

// Turns a null definition into the same kind of error; owner goes into the message to say which
// record lacks it.
const kro::Common::EnemyDefinition& Defined(const kro::Common::EnemyDefinition* definition,
                                            const std::string& sheet, const char* owner) {
    if (definition == nullptr)
        throw MasterDataError(sheet, -1, -1, std::string(owner) + " has no enemy definition");
    return *definition;
}

void KeepsBuiltIn(const char* table, const std::string& sheet, const std::string& why) {
    platform::Log::Error("DebugManager: sheet \"" + sheet + "\" failed: " + why + "; the " + table +
                         " keep the built-in data");
}

}  // namespace

// rawCSVDatas is replaced only on success, so after a failed download it still holds the rows of
// the last good one.
bool RemoteMasterDataLoader::LoadCSVDatasFromRequest(const std::string& sheetName, std::string& error) {
    SheetDownload download = SheetDownloader::Download(setting->spreadSheetID, sheetName);
    if (!download.Ok()) {
        error = download.error;
        return false;
    }
    rawCSVDatas = std::move(download.rows);
    return true;
}

bool RemoteMasterDataLoader::Fetch(const std::string& sheetName, const char* table, Rows& rows) {
    // An unnamed sheet is a normal choice, so it gets an information line and not an error, and no
    // download is tried.
    if (sheetName.empty()) {
        platform::Log::Info(std::string("DebugManager: no sheet is named for the ") + table +
                            "; they keep the built-in data");
        return false;
    }
    std::string error;
    if (!LoadCSVDatasFromRequest(sheetName, error)) {
        KeepsBuiltIn(table, sheetName, error);
        return false;
    }
    // Copied, not moved: rawCSVDatas stays readable as the last download, and the caller's rows
    // survive the next Fetch, which the three stage sheets depend on.
    rows = rawCSVDatas;
    return true;
}

// Calls install at most once and before returning, which is why the callers' lambdas can capture
// locals by reference. Only MasterDataError is caught, so a builder has to report bad content with
// that type. The closing log line is reached only when install has finished.
template <class Install>
void RemoteMasterDataLoader::LoadTable(const std::string& sheetName, const char* table, Install&& install) {
    Rows rows;
    if (!Fetch(sheetName, table, rows)) return;
    try {
        install(rows);
    } catch (const MasterDataError& error) {
        KeepsBuiltIn(table, sheetName, error.what());
        return;
    }
    platform::Log::Info(std::string("DebugManager: the ") + table + " come from sheet \"" + sheetName + "\"");
}

// Two independent steps: the enemy sets are loaded on their own, and their failure does not stop
// the stage. The stage needs all of its sheets, so if only the level sheet fails, the floors that
// did arrive are not used either.
void RemoteMasterDataLoader::LoadStageData() {
    LoadTable(setting->sheetName_EnemySetTableMaster, "enemy sets", [&](const Rows& rows) {
        target->loadedEnemySetTables =
            SheetTables::EnemySets(rows, setting->sheetName_EnemySetTableMaster, setting->enemyDefinition);
    });
    Rows appear;
    Rows floors;
    Rows levels;
    // All three are downloaded, so that each failure is reported, before the stage is built from them.
    const bool haveAppear = Fetch(setting->sheetName_EnemySetAppearMaster, "stage floors", appear);
    const bool haveFloors = Fetch(setting->sheetName_FloorSettingMaster, "stage floors", floors);
    const bool haveLevels = Fetch(setting->sheetName_LevelSettingMaster, "stage levels", levels);
    if (!haveAppear || !haveFloors || !haveLevels) return;
    const SheetTables::StageSheets sheets{appear, setting->sheetName_EnemySetAppearMaster,
                                          floors, setting->sheetName_FloorSettingMaster,
                                          levels, setting->sheetName_LevelSettingMaster};
    try {
        // Resources is called inside the try, so missing resources are reported against the floor
        // sheet and the previous stage data stays.
        target->loadedStageData =
            SheetTables::Stage(sheets, setting->enemyDefinition,
                               Resources(setting->sheetName_FloorSettingMaster).stageEnvironments);
    } catch (const MasterDataError& error) {
        // The sheet name comes from the error, because any of the three could be the one at fault.
        KeepsBuiltIn("stage floors and levels", error.sheet, error.what());
        return;
    }
    platform::Log::Info("DebugManager: the stage \"" + std::string(SheetTables::DevelopStageName) +
                        "\" comes from the sheets \"" + sheets.appearSheet + "\", \"" + sheets.floorSheet +
                        "\" and \"" + sheets.levelSheet + "\"");
}

void RemoteMasterDataLoader::LoadItemStatuses() {
    LoadTable(setting->sheetName_ItemMaster, "item statuses", [&](const Rows& rows) {
        target->loadedItemStatuses = SheetTables::ItemStatuses(rows, setting->sheetName_ItemMaster);
    });
}

void RemoteMasterDataLoader::LoadEnemyStatuses() {
    const std::string& sheet = setting->sheetName_EnemyMaster;
    LoadTable(sheet, "enemies", [&](const Rows& rows) {
        const auto& battle = Resources(sheet).battle;
        // The definition comes from the battle resources here, not from DebugSetting as for the
        // tiers. A missing battle record gives null, which Defined turns into an error before any
        // row is read.
        const auto* definition = battle != nullptr ? battle->enemyDefinition : nullptr;
        kro::Common::ImportedEnemies imported =
            SheetTables::Enemies(rows, sheet, Defined(definition, sheet, "the battle's tuning record"));
        // One import fills two places: the enemies go to the target, while the root stays with
        // this loader.
        target->loadedEnemies = std::move(imported.enemies);
        enemyListRoot = std::move(imported.root);
    });
}

void RemoteMasterDataLoader::LoadEnemyTiers() {
    const std::string& sheet = setting->sheetName_TierMaster;
    LoadTable(sheet, "enemy tiers", [&](const Rows& rows) {
        // Checked before use because the tier builder takes a member of the definition, which
        // cannot be reached through null.
        const auto& definition = Defined(setting->enemyDefinition, sheet, "DebugSetting");
        target->loadedTierDefnitions = SheetTables::EnemyTiers(rows, sheet, definition._enemyTierDefinitions);
    });
}

void RemoteMasterDataLoader::LoadWeaponLottery() {
    LoadTable(setting->sheetName_WeaponLotteryMaster, "weapon lottery rows", [&](const Rows& rows) {
        target->loadedWeaponLotteryData =
            SheetTables::WeaponLottery(rows, setting->sheetName_WeaponLotteryMaster);
    });
}

void RemoteMasterDataLoader::LoadRerollPrice() {
    LoadTable(setting->sheetName_RerollPriceMaster, "reroll prices", [&](const Rows& rows) {
        target->loadedRerollPrices = SheetTables::RerollPrices(rows, setting->sheetName_RerollPriceMaster);
    });
}

void RemoteMasterDataLoader::LoadPermanentUpgrade() {
    const std::string& sheet = setting->sheetName_PermanentUpgradeMaster;
    LoadTable(sheet, "permanent upgrades", [&](const Rows& rows) {
        // The game's existing upgrade types are handed to the builder along with the rows, so this
        // table needs the resources to be loaded first.
        target->loadedPermanentUpgradeTypes =
            SheetTables::PermanentUpgrades(rows, sheet, Resources(sheet)._permanentUpgradeTypes);
    });
}

}  // namespace kro::GameDebug
