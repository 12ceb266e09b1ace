/*
 * Turns the master sheets into one ResourcesData record and registers it. Data runs from the
 * sheets to the item catalogue, through the binders into the builder's inputs, and from there into
 * the record, which the finishers and then the afterInstall hooks complete. The hook table and the
 * enemy definition are shared by the process, so a second assembly works on the same enemy
 * definition.
 */
#include "content/Resources.h"

#include <string>

#include "content/AssetsDirectory.h"
#include "data/loaders/MasterDataBuilder.h"
#include "data/loaders/MasterSheets.h"
#include "data/save/Singleton.h"
#include "platform/core/ResourceRegistry.h"

namespace kro::content {

ResourcesHooks& Hooks() {
    static ResourcesHooks hooks;
    return hooks;
}

Common::EnemyDefinition& GameEnemyDefinition() {
    static Common::EnemyDefinition definition;
    return definition;
}

std::shared_ptr<Common::ResourcesData> AssembleResources(const std::filesystem::path& masterFolder) {
    const Common::MasterSheets sheets = Common::MasterSheets::Read(masterFolder);
    std::vector<Common::ItemCatalogEntry> catalogue = Common::BaseRecordLoader::ImportItemCatalog(
        sheets.itemCatalog.lines, sheets.itemCatalog.source, Hooks().gunAttackPatterns);
    std::vector<std::shared_ptr<Common::AItemStatus>> baseItems;
    baseItems.reserve(catalogue.size());
    for (Common::ItemCatalogEntry& entry : catalogue) {
        for (const auto& bind : Hooks().itemBinders) bind(entry);
        // The pointer is taken after the binders have run, so an item that a binder replaced in
        // the entry would be the one kept.
        baseItems.push_back(entry.item);
    }
    std::vector<platform::SceneObject*> environments;
    // Calling an empty std::function throws, so without this hook the list simply stays empty.
    if (Hooks().stageEnvironments) environments = Hooks().stageEnvironments();

    Common::EnemyDefinition& enemies = GameEnemyDefinition();
    Common::MasterDataInputs inputs;
    inputs.baseItems = baseItems;
    inputs.stageEnvironments = environments;
    inputs.currentTiers = enemies.enemyTierDefinitions();
    const Common::MasterData data = Common::MasterDataBuilder::Build(sheets, inputs);

    auto resources = std::make_shared<Common::ResourcesData>();
    resources->stageEnvironments = environments;
    data.InstallInto(*resources, enemies);
    // Finishers see a record that already holds the sheets' data, and can build on it.
    for (const auto& finish : Hooks().finishers) finish(*resources);
    for (const auto& after : Hooks().afterInstall) after(*resources, enemies, sheets);
    return resources;
}

void InstallResources() {
    // The assembly runs before Register is entered, so if it throws nothing is registered.
    platform::ResourceRegistry::Register<Common::ResourcesData>(
        std::string(Common::Singleton::ResourceDataPath), AssembleResources(AssetsDirectory() / "master"));
}

}  // namespace kro::content
