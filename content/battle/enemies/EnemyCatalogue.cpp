/*
 * Enters the enemies into the shared definition in two stages. The list and the tiers are set at
 * once, while the warning shapes and the sheet's numbers wait in hooks until the records they need
 * are passed in. The import reads the definition and then replaces its list, so the templates must
 * already be in it.
 */
#include "content/battle/enemies/EnemyCatalogue.h"

#include <memory>

#include "battle/BattleResources.h"
#include "content/Resources.h"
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
        tier.material = material;
        tiers.push_back(tier);
    }
    return tiers;
}

void DefineEnemies(kro::Common::EnemyDefinition& definition) {
    const EnemyTemplates& templates = BuildEnemyTemplates();
    // The position in this list is the enemy id, so the order must match EnemyID: chaser 0,
    // thrower 1, charger 2, boss 3.
    definition._definedEnemyList = {templates.chaser, templates.thrower, templates.charger, templates.boss};
    definition._enemyTierDefinitions = EnemyTierLooks();
}

void FillEnemyAssets(kro::Battle::BattleResources& battle) {
    const EnemyTemplates& templates = BuildEnemyTemplates();
    battle.attackPredictEffectPrefab_Circle = templates.predictCircle;
    battle.attackPredictEffectPrefab_Box = templates.predictBox;
}

void ImportEnemyStatus(kro::Common::EnemyDefinition& definition, const kro::Common::MasterSheets& sheets) {
    // Static, because it owns the imported enemies that the definition goes on using after this
    // function returns.
    static std::unique_ptr<platform::SceneObject> importedRoot;
    auto imported = kro::Common::MasterDataLoader::ImportFromCSV_EnemyStatus(sheets.enemies.lines, definition,
                                                                             sheets.enemies.source);
    // The list is replaced before the root: on a second import, the assignment below destroys the
    // earlier root, and by then this definition no longer lists its enemies.
    definition._definedEnemyList = imported.enemies;
    importedRoot = std::move(imported.root);
}

void PlugInEnemies() {
    DefineEnemies(GameEnemyDefinition());
    Hooks().finishers.emplace_back(
        [](kro::Common::ResourcesData& resources) { FillEnemyAssets(*resources.battle); });
    Hooks().afterInstall.emplace_back(
        [](kro::Common::ResourcesData& /*resources*/, kro::Common::EnemyDefinition& definition,
           const kro::Common::MasterSheets& sheets) { ImportEnemyStatus(definition, sheets); });
}

}  // namespace kro::content
