// SheetRecordLoader - the record layouts the debug tools download besides
// the four MasterDataLoader tables: enemy tiers, floor settings, the level
// setting, permanent upgrades, reroll prices and the weapon lottery. The
// shipped sheets in assets/master use the same layouts and loaders.
//
// Like MasterDataLoader: new records or MasterDataError, never a change to
// what was passed in. Lines are plain comma-separated records without quote
// characters; the level setting takes whole table rows (header first).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/csv/CSVReader.h"
#include "data/fwd.h"
#include "data/loaders/MasterDataError.h"
#include "data/master/EnemyDefinition.h"
#include "data/master/StageData.h"
#include "data/upgrades/PermanentUpgradeType.h"

namespace kro::Common {

class SheetRecordLoader {
public:
    using Lines = std::span<const std::string>;

    // The largest level count a permanent upgrade record can carry: its value
    // cells start at 2 and its price cells at 7.
    static constexpr int MaxUpgradeLevelInRecord = 5;

    // New tier list in record order; each takes the material of the current tier
    // of its number (none when the current list has no such tier: content adds it).
    [[nodiscard]] static std::vector<TierDefinition> ImportEnemyTiers(
        Lines lines, std::span<const TierDefinition> current, const SheetSource& source = {"TierMaster", 1});

    // A copy of stage with the records' battle time, environment and rotation per
    // floor; records naming a floor the stage does not have are ignored.
    [[nodiscard]] static StageData ApplyFloorSettings(
        Lines lines, const StageData& stage, std::span<platform::SceneObject* const> stageEnvironments,
        const SheetSource& source = {"FloorSettingMaster", 1});

    // Every row after the first: cell 1, quote characters removed, is the experience for the next level.
    [[nodiscard]] static LevelSetting ImportLevelSetting(const Tessel::Common::CSVRows& rows,
                                                         const SheetSource& source = {"LevelSettingMaster",
                                                                                      1});

    // Updated copies of the numbered base types (1 = first), in record order.
    [[nodiscard]] static std::vector<PermanentUpgradeType> ImportPermanentUpgrades(
        Lines lines, std::span<const PermanentUpgradeType> baseTypes,
        const SheetSource& source = {"PermanentUpgradeMaster", 1});

    // Cell 2 of every non-empty record.
    [[nodiscard]] static std::vector<int> ImportRerollPrices(Lines lines, const SheetSource& source = {
                                                                              "RerollPriceMaster", 1});

    // A placeholder header row, then every non-empty record split at commas.
    [[nodiscard]] static Tessel::Common::CSVRows ImportWeaponLottery(Lines lines);
};

}  // namespace kro::Common
