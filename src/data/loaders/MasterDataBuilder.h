// MasterDataBuilder - assembles the data-only parts of the resource record
// from the master sheets: item statuses, the stage with its floors, spawn
// schedule and level thresholds, enemy sets and tiers, reroll prices,
// permanent upgrades and the weapon lottery text.
//
// Content calls it at start-up: first it reads the item catalogue
// (BaseRecordLoader), gives each entry its templates and attack pattern, then
// builds with those entries and its environment templates, installs the
// result and finally imports the enemy sheet over its enemy templates
// (MasterDataLoader::ImportFromCSV_EnemyStatus). Besides the per-sheet checks
// of the importers, Build checks the references between sheets (enemy sets
// name enemies of the enemy sheet, spawns name existing sets and tiers, the
// lottery names existing items with integer weights). Errors throw
// MasterDataError; nothing is installed then.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "data/fwd.h"
#include "data/loaders/MasterSheets.h"
#include "data/master/EnemyDefinition.h"
#include "data/master/ItemStatus.h"
#include "data/master/StageData.h"
#include "data/upgrades/PermanentUpgradeType.h"

namespace kro::Common {

class ResourcesData;

struct MasterDataInputs {
    std::span<const std::shared_ptr<AItemStatus>> baseItems;  // catalogue entries with templates and patterns
    std::span<platform::SceneObject* const> stageEnvironments;
    std::span<const TierDefinition> currentTiers;  // where tier materials come from (may be empty)
    std::string stageName = "Stage1";
};

struct MasterData {
    std::vector<std::shared_ptr<AItemStatus>> itemStatuses;
    StageData stage;
    std::vector<EnemySetTable> enemySetTables;
    std::vector<TierDefinition> enemyTierDefinitions;
    std::vector<int> rerollPrices;
    std::vector<PermanentUpgradeType> permanentUpgradeTypes;
    std::string weaponLotteryRawCSV;

    // Replaces the built-in tables of resources (one stage) and of the enemy
    // definition (sets and tiers). Call before anything reads the lottery.
    void InstallInto(ResourcesData& resources, EnemyDefinition& enemyDefinition) const;
};

class MasterDataBuilder {
public:
    [[nodiscard]] static MasterData Build(const MasterSheets& sheets, const MasterDataInputs& inputs);
};

}  // namespace kro::Common
