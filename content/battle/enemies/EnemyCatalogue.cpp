#include "content/battle/enemies/EnemyCatalogue.h"

#include <memory>

#include "battle/BattleResources.h"
#include "battle/enemies/BattleRecordAdapter.h"
#include "content/battle/enemies/EnemyLook.h"
#include "content/battle/enemies/EnemyTemplates.h"
#include "data/loaders/MasterDataLoader.h"
#include "data/loaders/MasterSheets.h"
#include "platform/core/SceneObject.h"

namespace kro::content {

std::vector<kro::Common::TierDefinition> EnemyTierLooks() {
    std::vector<kro::Common::TierDefinition> tiers;
    for (const auto& material : EnemyLooks().tierMaterials) {
        kro::Common::TierDefinition tier;
        tier.material = material.get();
        tiers.push_back(tier);
    }
    return tiers;
}

void InstallEnemyCatalogue(kro::Battle::BattleResources& battle, kro::Common::EnemyDefinition& definition,
                           const kro::Common::MasterSheets& sheets) {
    const EnemyTemplates& templates = BuildEnemyTemplates();
    definition._definedEnemyList = {templates.chaser, templates.thrower, templates.charger, templates.boss};

    static const kro::Battle::BattleRecordAdapter adapter;
    if (kro::Common::MasterDataLoader::BattleAdapter() == nullptr) kro::Common::MasterDataLoader::SetBattleAdapter(&adapter);
    // The copies carry the sheet's status; they replace the templates for the process.
    static std::unique_ptr<platform::SceneObject> importedRoot;
    auto imported = kro::Common::MasterDataLoader::ImportFromCSV_EnemyStatus(sheets.enemies.lines, definition,
                                                                             sheets.enemies.source);
    definition._definedEnemyList = imported.enemies;
    importedRoot = std::move(imported.root);

    battle.enemyDefinition = &definition;
    battle.attackPredictEffectPrefab_Circle = templates.predictCircle;
    battle.attackPredictEffectPrefab_Box = templates.predictBox;
    battle.warningImagePrefab = templates.warningImage;
}

}  // namespace kro::content
