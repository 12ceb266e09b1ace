/*
 * Wires the battle, backpack and title content into the shared hooks, then has the resource record
 * assembled from them. The order matters: AssembleResources reads the hooks while it runs, so a
 * binder or finisher added after InstallResources does not reach the record already registered.
 */
#include "content/Game.h"

#include "analytics/AnalyticsHooks.h"
#include "battle/enemies/BattleRecordAdapter.h"
#include "content/Resources.h"
#include "content/backpack/BackPackResources.h"
#include "content/backpack/BackPackScene.h"
#include "content/battle/BattleContent.h"
#include "content/battle/enemies/EnemyCatalogue.h"
#include "content/bot/BackpackPilot.h"
#include "content/bot/BattlePilot.h"
#include "content/bot/TitlePilot.h"
#include "content/debug/DebugContent.h"
#include "content/title/TitleScene.h"
#include "data/loaders/MasterDataLoader.h"
#include "data/master/ItemStatus.h"
#include "data/save/Singleton.h"

namespace kro::content {
namespace {

void PlugInBattle() {
    // Static, so the pointer given to the loader stays valid after this function returns.
    static const Battle::BattleRecordAdapter adapter;
    Common::MasterDataLoader::SetBattleAdapter(&adapter);
    battle::InstallBattleTemplates();
    Hooks().gunAttackPatterns = battle::GunAttackPatterns();
    Hooks().itemBinders.emplace_back([](Common::ItemCatalogEntry& entry) {
        // The cast gives null for an item that is not a gun, and such an entry is left as it is.
        if (auto* gun = dynamic_cast<Common::GunStatus*>(entry.item.get()))
            battle::EquipGun(*gun, entry.attackPattern);
    });
    Hooks().stageEnvironments = battle::StageEnvironments;
    Hooks().finishers.emplace_back(
        [](Common::ResourcesData& resources) { resources.battle = battle::MakeBattleResources(); });
    PlugInEnemies();
    battle::RegisterBattleScene();
}

void PlugInBackPack() {
    Hooks().finishers.emplace_back(InstallBackPackResources);
    RegisterBackPackScene();
}

}  // namespace

int FlushSaveAtExit() {
    const Common::Singleton* singleton = Common::Singleton::Current();
    // With no current singleton there is nothing to flush, which counts as success.
    if (singleton == nullptr || singleton->FlushUnsaved()) return 0;
    return singleton->FailedSaveCount();
}

void InstallGame(const GameOptions& options) {
    static bool installed = false;
    if (installed) return;
    // Set before the work, because the hook lists are appended to: a second pass would add the
    // binders and finishers twice.
    installed = true;
    Common::InstallAnalyticsHooks();
    PlugInBattle();
    PlugInBackPack();
    title::RegisterTitleScene();
    InstallResources();
    debug::InstallDebugTools();
    if (options.withPilots) {
        bot::RegisterTitlePilot();
        bot::RegisterBattlePilot();
        bot::RegisterBackpackPilot();
    }
}

}  // namespace kro::content
