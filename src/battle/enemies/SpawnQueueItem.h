// SpawnQueueItem - one release of an enemy set by a floor's fixed schedule,
// and the building of that schedule.
//
// While the schedule is built, spawnTime is seconds after the floor started;
// on the stack it is the remaining-time threshold that the counting-down
// floor clock (GameStat::battleTime) must fall below. The stack is a vector
// whose back is its top: the earliest release. The set is copied into the
// item, so a schedule stays valid whatever happens to the set list.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "data/master/EnemyDefinition.h"
#include "data/master/StageData.h"

namespace kro::Battle {

struct SpawnQueueItem {
    SpawnQueueItem(float spawnTime, kro::Common::EnemySetTable enemySetTable, int tier, bool isShowHPBar)
        : spawnTime(spawnTime),
          enemySetTable(std::move(enemySetTable)),
          tier(tier),
          isShowHPBar(isShowHPBar) {}

    float spawnTime;
    kro::Common::EnemySetTable enemySetTable;
    int tier;          // 0-based index into the tier list
    bool isShowHPBar;  // the released enemies are bosses
};

// The stack of block `blockIndex` of the floor: every entry released once
// (count < 2) or `count` times spread from its start time towards the floor's
// end, sorted so that the earliest release is on top. An entry naming a set
// outside `enemySetTables` throws std::out_of_range.
[[nodiscard]] std::vector<SpawnQueueItem> BuildFixSpawnStack(
    const kro::Common::FloorData& floor, std::span<const kro::Common::EnemySetTable> enemySetTables,
    int blockIndex);

}  // namespace kro::Battle
