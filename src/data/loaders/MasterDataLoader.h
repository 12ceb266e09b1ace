// MasterDataLoader - turns the records of the master sheets (plain
// comma-separated lines, one record per line, no quote characters, header
// rows already removed) into master records: item statuses, enemy sets, a
// stage's spawn schedule, enemy templates with their status values.
//
// Each importer returns new records or throws MasterDataError (see there);
// the records passed in are never changed. The steps that reach battle-only
// types go through the registered IBattleRecordAdapter. `source` names the
// sheet in messages; the defaults are the spreadsheet's sheet names.
// Main thread only.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "data/fwd.h"
#include "data/loaders/IBattleRecordAdapter.h"
#include "data/loaders/MasterDataError.h"
#include "data/master/EnemyDefinition.h"
#include "data/master/ItemStatus.h"
#include "data/master/StageData.h"

namespace kro::Common {

// Enemy templates with the sheet's status values, and the inactive root that owns the copies
// (kept by the caller for as long as the list is used; it is outside every scene, so it survives scene
// loads).
struct ImportedEnemies {
    std::unique_ptr<platform::SceneObject> root;
    std::vector<platform::SceneObject*> enemies;  // aligned with the template list
};

class MasterDataLoader {
public:
    using Lines = std::span<const std::string>;

    // Copies of the named entries (display name, tier) of `current` with the sheet's values, in record order.
    [[nodiscard]] static std::vector<std::shared_ptr<AItemStatus>> ImportFromCSV_ItemStatuses(
        Lines lines, std::span<const std::shared_ptr<AItemStatus>> current,
        const SheetSource& source = {"ItemMaster", 1});
    // The same against the item table of the process singleton's resources.
    [[nodiscard]] static std::vector<std::shared_ptr<AItemStatus>> ImportFromCSV_ItemStatuses(Lines lines);

    // The enemy definition is not read; it is kept for the debug tools' call shape.
    [[nodiscard]] static std::vector<EnemySetTable> ImportFromCSV_EnemtSetTables(
        Lines lines, const EnemyDefinition* enemyDefinition,
        const SheetSource& source = {"EnemySetTableMaster", 1});

    // A copy of stageData (or, when it is nullptr, a new stage with as many default
    // floors as the highest floor number) whose fixed spawn blocks are the records'.
    [[nodiscard]] static StageData ImportFromCSV_SpawnSetting(
        Lines lines, const EnemyDefinition* enemyDefinition, const StageData* stageData,
        const SheetSource& source = {"EnemySetAppearMaster", 1});

    // Copies of the definition's enemy templates with the records' hit points, speed and power.
    [[nodiscard]] static ImportedEnemies ImportFromCSV_EnemyStatus(
        Lines lines, const EnemyDefinition& enemyDefinition, const SheetSource& source = {"EnemyMaster", 1});

    // Not owned; nullptr unregisters.
    static void SetBattleAdapter(const IBattleRecordAdapter* adapter) noexcept;
    [[nodiscard]] static const IBattleRecordAdapter* BattleAdapter() noexcept;
};

}  // namespace kro::Common
