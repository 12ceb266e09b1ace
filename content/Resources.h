// Resources - assembles the resource record "ResourcesData" from the master
// sheets (assets/master) and the templates the scene content builds, and
// registers it for the process start-up to load.
//
// Scene content plugs its parts in before the assembly runs: the gun kinds
// the catalogue may name, item binders that give each catalogue entry its
// templates and attack pattern, the stage environment list that names the
// floor templates, and finishers that fill what the sheets do not carry (the
// battle's tuning record, the backpack's scene settings, sprites, colours). The enemy definition lives here
// for the process; the battle's tuning record points at it.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/loaders/BaseRecordLoader.h"
#include "data/loaders/MasterSheets.h"
#include "data/master/EnemyDefinition.h"
#include "data/master/ResourcesData.h"

namespace kro::content {

struct ResourcesHooks {
    std::vector<std::string> gunAttackPatterns;  // the gun kinds a catalogue record may name
    std::vector<std::function<void(Common::ItemCatalogEntry&)>> itemBinders;
    std::function<std::vector<platform::SceneObject*>()> stageEnvironments;
    std::vector<std::function<void(Common::ResourcesData&)>> finishers;
    // Runs after the record is installed: the enemy sheet is imported over the enemy templates here.
    std::vector<
        std::function<void(Common::ResourcesData&, Common::EnemyDefinition&, const Common::MasterSheets&)>>
        afterInstall;
};

[[nodiscard]] ResourcesHooks& Hooks();
[[nodiscard]] Common::EnemyDefinition& GameEnemyDefinition();

// Builds a record from the sheets in masterFolder; throws MasterDataError naming the sheet, row and cell.
[[nodiscard]] std::shared_ptr<Common::ResourcesData> AssembleResources(
    const std::filesystem::path& masterFolder);
// Assembles from the shipped sheets and registers the record as "ResourcesData".
void InstallResources();

}  // namespace kro::content
