// StageData - one stage of the game: its player level thresholds, how many
// backpack tiles each level-up makes unlockable, and its floors in play order.
// FloorData and its nested records are the floor's clock, environment and
// spawn schedule (fixed blocks and random spawners). Value records; templates
// are non-owning pointers to content-owned objects. Read-only while the game
// runs, except that the debug tools may install a downloaded stage.
#pragma once

#include <string>
#include <vector>

#include "data/fwd.h"

namespace kro::Common {

struct LevelSetting {
    std::vector<int> nextLevelRequire;  // experience needed for each next level
};

struct SpawnFixEnemyInfo {
    SpawnFixEnemyInfo() = default;
    SpawnFixEnemyInfo(float startTime, int count, int tier, int enemySetTableID, bool isShowHPBar)
        : startTime(startTime),
          count(count),
          tier(tier),
          enemySetTableID(enemySetTableID),
          isShowHPBar(isShowHPBar) {}

    float startTime = 0.0F;  // seconds after the floor starts
    int count = 1;
    int tier = 0;  // 0-based
    int enemySetTableID = 0;
    bool isShowHPBar = false;  // the released enemies are bosses
};

struct SpawnVariationBlock {
    SpawnVariationBlock() = default;
    explicit SpawnVariationBlock(int id) : id(id) {}

    int id = -1;
    std::vector<SpawnFixEnemyInfo> variation;
};

struct SpawnEnemyInfo {
    platform::SceneObject* enemyPrefab = nullptr;
    float spawnInterval = 0.0F;
    float spawnIntervalError = 1.0F;
    int spawnNum = 1;
    int spawnNumError = 1;
    float spawnRate = 0.0F;  // 0 ... 1
};

struct FloorData {
    float battleTime = 60.0F;                           // seconds
    platform::SceneObject* stageEnvironment = nullptr;  // environment template
    float environmentRotateAmount = 0.0F;
    std::vector<SpawnVariationBlock> fixSpawnVeriations;
    std::vector<SpawnEnemyInfo> spawnEnemies;
};

struct StageData {
    std::string name;  // asset name; keys the save's stage statistics
    LevelSetting playerLevelSetting;
    int getOpenableStockWhenLevelUp = 2;
    std::vector<FloorData> floorDatas;  // floor 0 first
};

}  // namespace kro::Common
