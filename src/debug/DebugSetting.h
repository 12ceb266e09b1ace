// DebugSetting - the record "DebugSetting" that decides whether the debug
// tools exist and where they download the master sheets from.
//
// Content registers one with the resource registry (developMode copied from
// the development setting, off in the shipped data); DebugManager loads it
// by name when the game starts. Without the record, or with developMode
// off, none of the debug tools run. The templates and the enemy definition
// are content-owned, not owned here. Each sheet name names the spreadsheet
// sheet of one master table; an empty name leaves that table built in.
#pragma once

#include <string>
#include <string_view>

namespace platform {
class SceneObject;
}  // namespace platform

namespace kro::Common {
class EnemyDefinition;
}  // namespace kro::Common

namespace kro::GameDebug {

class DebugSetting {
public:
    static constexpr std::string_view ResourceName = "DebugSetting";

    bool developMode = false;
    const platform::SceneObject* debugUIPrefab = nullptr;           // overlay template with a DebugUI
    const kro::Common::EnemyDefinition* enemyDefinition = nullptr;  // tier materials and enemy sets
    std::string spreadSheetID;
    std::string sheetName_EnemySetAppearMaster;
    std::string sheetName_EnemySetTableMaster;
    std::string sheetName_FloorSettingMaster;
    std::string sheetName_LevelSettingMaster;
    std::string sheetName_ItemMaster;
    std::string sheetName_EnemyMaster;
    std::string sheetName_WeaponLotteryMaster;
    std::string sheetName_TierMaster;
    std::string sheetName_RerollPriceMaster;
    std::string sheetName_PermanentUpgradeMaster;
};

}  // namespace kro::GameDebug
