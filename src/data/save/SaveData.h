// SaveData - all player progress: what lasts between runs (gems, upgrade
// levels, stage statistics, tutorials, first-play date) and the run in
// progress (mainGame), so a player who leaves resumes where he left.
//
// One record lives in the process singleton and the scenes change it in
// place; Singleton::Save writes it whole as the "GameSave" document
// (SaveDocument has the layout: members in the declaration order below).
// Date-times use the DateTime encoding (0 = not set). `_wholePlayTime` is
// never stored: play time restarts from 0 in every process.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/common/SeriarizableDictionary.h"
#include "data/save/TutorialState.h"
#include "platform/core/Math.h"

namespace kro::Common {

struct BattleTutorialInfo {
    bool isCompletedTutorial_Move = false;
};

struct ResultData {
    int inventoryExpanded = 0;  // backpack expansions
    int moneyEarned = 0;
    int enemyDefeated = 0;
    int totalDamage = 0;
    int playTime = 0;
};

// An item in the backpack: its ID, rotation and anchor cell.
struct StockWeaponData {
    int weaponID = 0;
    int rotateIndex = 0;
    platform::Vec3i position{0, 0, 0};
};

class SaveData {
public:
    struct StageCountInfo {
        int clearCount = 0;
        int defeatCount = 0;
    };

    struct MainGameData {
        int nowPlayingStageID = 0;  // index into ResourcesData::stageDatas
        int currentFloor = 0;       // next floor to play, 0 = first
        int money = 0;
        int gem = 0;  // earned this run; lost at game over
        int level = 1;
        int exp = 0;
        int expMax = 0;
        int openableBlockCount = 0;  // backpack tiles still to unlock
        int hp = 0;
        int hpMax = 0;
        ResultData resultData;
        bool backPackInitialized = false;
        std::vector<StockWeaponData> stockWeaponDatas;
        Tessel::Common::SeriarizableDictionary<platform::Vec3i, bool> gridTileStatus;  // cell -> locked
        int temporaryWeapon = -1;       // parked item ID, -1 = none
        std::string backPackPNGBinary;  // PNG bytes in Base64
    };

    std::int64_t playStartTime = 0;  // start of the play time not yet counted
    std::string currentScene;        // "BattleScene" / "BackPackScene" resume a run
    Tessel::Common::SeriarizableDictionary<std::string, StageCountInfo> stageCountInfos;
    BattleTutorialInfo battleTutorialInfo;
    std::int64_t firstPlayDate = 0;
    bool hadGotGem = false;
    int gem = 0;
    MainGameData mainGame;
    Tessel::Common::SeriarizableDictionary<std::string, int> permanentUpgrades;  // typeName -> level
    TutorialState tutorialState = TutorialState::Unlock;

    // Adds the time since playStartTime, moves playStartTime to now, saves
    // through the singleton, and returns the seconds counted in this process.
    double wholePlayTime();

    // Makes permanentUpgrades hold exactly one level per upgrade type of the
    // singleton's resources (new types at 0, unknown names removed), then saves.
    static void SetupPermanentUpgradeSaveData(SaveData& saveData);

private:
    double _wholePlayTime = 0.0;
};

}  // namespace kro::Common
