/*
 * Builds a RunRecord by comparing the saved upgrade levels across scene changes and copying the
 * battle summary into a FloorRecord. SceneEntered has to run on each scene load, because it clears
 * the flag that lets Frame store a floor. Frame reads weapons and grid tiles from the process-wide
 * save and moves the backpack visit out of the progress. TakeRun stamps the outcome on what has
 * gathered and leaves an empty record behind.
 */
#include "content/bot/RunRecorder.h"

#include <utility>

#include "content/bot/BattlePilot.h"
#include "data/master/ItemStatus.h"
#include "data/master/ResourcesData.h"
#include "data/save/Singleton.h"
#include "data/upgrades/PermanentUpgradeType.h"

namespace kro::bot {
namespace {

std::map<std::string, int> SavedLevels(const Common::SaveData& save) {
    std::map<std::string, int> levels;
    for (const auto& element : save.permanentUpgrades.elementList) levels[element->key] = element->value;
    return levels;
}

// A linear search that skips empty entries; the pointer returned still belongs to the resources,
// and an unknown ID gives nullptr.
const Common::AItemStatus* ItemWithID(const Common::ResourcesData& resources, int id) {
    for (const auto& item : resources.itemStatuses()) {
        if (item && item->ID == id) return item.get();
    }
    return nullptr;
}

void AddBackpack(const Common::Singleton& process, FloorRecord& floor) {
    const Common::SaveData::MainGameData& game = process.saveData.mainGame;
    for (const Common::StockWeaponData& stock : game.stockWeaponDatas) {
        const Common::AItemStatus* item =
            process.resourceData != nullptr ? ItemWithID(*process.resourceData, stock.weaponID) : nullptr;
        // A weapon without master data is kept as, for example, "item 7" with tier 0, so the list
        // is as long as the saved stock.
        floor.weapons.push_back(item != nullptr ? OwnedWeapon{item->displayName, item->tier}
                                                : OwnedWeapon{"item " + std::to_string(stock.weaponID), 0});
    }
    // A new run starts with no tiles in the save: the first backpack visit writes the grid.
    if (game.gridTileStatus.Count() == 0) return;
    // Tiles whose value is false are the unlocked ones: 20 tiles with 12 set to true give 8 cells.
    floor.backpackCells = 0;
    for (const auto& tile : game.gridTileStatus.elementList) {
        if (!tile->value) ++floor.backpackCells;
    }
}

// The list starts with the price of level 1, so level 3 reads index 2. An unknown type or a level
// outside the list yields 0.
int UpgradePrice(const Common::Singleton& process, const std::string& typeName, int level) {
    if (process.resourceData == nullptr) return 0;
    for (const Common::PermanentUpgradeType& type : process.resourceData->permanentUpgradeTypes()) {
        const auto& prices = type.upgradeDefinition.requireOfNextLevel;
        if (type.typeName == typeName && level >= 1 && static_cast<std::size_t>(level) <= prices.size()) {
            return prices[static_cast<std::size_t>(level - 1)];
        }
    }
    return 0;
}

}  // namespace

void RunRecorder::SceneEntered(std::string_view sceneName) {
    const Common::Singleton* process = Common::Singleton::Current();
    // Here inTitle still describes the scene being left, so it must not be updated before this
    // check.
    if (inTitle && sceneName != "TitleScene" && process != nullptr) {
        for (const auto& [name, level] : SavedLevels(process->saveData)) {
            // An upgrade absent from the snapshot counts as level 0. Going from 2 to 4 adds two
            // entries, levels 3 and 4, each with its own price.
            const auto before = levelsAtTitle.find(name);
            for (int bought = before == levelsAtTitle.end() ? 1 : before->second + 1; bought <= level;
                 ++bought) {
                run.upgrades.push_back({name, bought, UpgradePrice(*process, name, bought)});
            }
        }
    }
    floorRecorded = false;
    inTitle = sceneName == "TitleScene";
    // The process start-up reads the save only once the title runs: until then nothing was bought.
    levelsAtTitle =
        inTitle && process != nullptr ? SavedLevels(process->saveData) : std::map<std::string, int>{};
}

void RunRecorder::Frame(const Pilot* pilot, AutoplayProgress& progress) {
    const auto* battle = dynamic_cast<const BattlePilot*>(pilot);
    // The cast gives nullptr for no pilot as well as for another kind of pilot.
    if (battle == nullptr || floorRecorded || !battle->Summary().ended) return;
    floorRecorded = true;
    const BattleFloorSummary& summary = battle->Summary();
    FloorRecord floor;
    floor.floor = summary.floor;
    floor.cleared = summary.cleared;
    floor.secondsSurvived = summary.secondsSurvived;
    floor.hitPointsLeft = summary.playerHP;
    floor.hitPointsMax = summary.playerMaxHP;
    floor.money = summary.money;
    floor.gems = summary.gems;
    floor.experience = summary.experience;
    floor.kills = summary.enemiesDefeated;
    floor.levelUps = summary.levelUps;
    floor.unlocks = summary.unlocks;
    if (Common::Singleton::Current() != nullptr) AddBackpack(Common::Singleton::Get(), floor);
    // Moving the visit out keeps its trades from being counted again on the next floor.
    floor.visit = std::exchange(progress.visit, {});
    run.floors.push_back(std::move(floor));
}

RunRecord RunRecorder::TakeRun(const AutoplayProgress& progress) {
    run.ended = progress.run.ended;
    run.cleared = progress.run.cleared;
    // Only the run is reset; the title snapshot stays, so purchases made later in the same title
    // visit are still found.
    return std::exchange(run, {});
}

}  // namespace kro::bot
