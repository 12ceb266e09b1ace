/*
 * Fills the debug tools' settings record, publishes it as a resource and hooks the debug manager's
 * activation to the first scene load. MakeDebugSetting mixes values read from the settings with
 * fixed sheet names and the addresses of the overlay template and the enemy definition.
 * InstallDebugTools registers that record before it asks for the engine, so the two halves of the
 * set-up do not depend on each other.
 */
#include "content/debug/DebugContent.h"

#include <string>

#include "content/Resources.h"
#include "content/debug/DebugOverlay.h"
#include "debug/DebugManager.h"
#include "debug/DebugSettings.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/ResourceRegistry.h"

namespace kro::content::debug {

std::shared_ptr<GameDebug::DebugSetting> MakeDebugSetting() {
    auto setting = std::make_shared<GameDebug::DebugSetting>();
    setting->developMode = GameDebug::DebugSettings::DevelopModeOn();
    // The record keeps plain addresses, so the template and the enemy definition must outlive it.
    // This call also builds the template if it does not exist yet.
    setting->debugUIPrefab = &DebugOverlayTemplate();
    setting->enemyDefinition = &GameEnemyDefinition();
    setting->spreadSheetID = platform::Settings::Get(GameDebug::DebugSettings::SpreadSheetID);
    setting->sheetName_EnemySetAppearMaster = "EnemySetAppearMaster";
    setting->sheetName_EnemySetTableMaster = "EnemySetTableMaster";
    setting->sheetName_FloorSettingMaster = "FloorSettingMaster";
    setting->sheetName_LevelSettingMaster = "LevelSettingMaster";
    setting->sheetName_ItemMaster = "ItemMaster";
    setting->sheetName_EnemyMaster = "EnemyMaster";
    setting->sheetName_WeaponLotteryMaster = "WeaponLotteryMaster";
    setting->sheetName_TierMaster = "TierMaster";
    setting->sheetName_RerollPriceMaster = "RerollPriceMaster";
    setting->sheetName_PermanentUpgradeMaster = "PermanentUpgradeMaster";
    return setting;
}

void InstallDebugTools() {
    // Comes before the engine check, so the record is available even when the hook cannot be
    // added.
    platform::ResourceRegistry::Register<GameDebug::DebugSetting>(
        std::string(GameDebug::DebugSetting::ResourceName), MakeDebugSetting());
    platform::Engine* engine = platform::Engine::Instance();
    if (engine == nullptr) {
        platform::Log::Error(
            "InstallDebugTools: call it after the engine is created, before the first scene loads");
        return;
    }
    engine->AddAfterFirstLoadHook(&GameDebug::DebugManager::DebugMoveActivate);
}

}  // namespace kro::content::debug
