#include "battle/enemies/SpawnQueueItem.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kro::Battle {

namespace {

const kro::Common::EnemySetTable& SetAt(std::span<const kro::Common::EnemySetTable> sets, int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= sets.size()) {
        throw std::out_of_range("spawn schedule names enemy set " + std::to_string(id) + ", but there are " +
                                std::to_string(sets.size()));
    }
    return sets[static_cast<std::size_t>(id)];
}

}  // namespace

std::vector<SpawnQueueItem> BuildFixSpawnStack(const kro::Common::FloorData& floor,
                                               std::span<const kro::Common::EnemySetTable> enemySetTables,
                                               int blockIndex) {
    const auto& block = floor.fixSpawnVeriations.at(static_cast<std::size_t>(blockIndex));
    std::vector<SpawnQueueItem> items;
    for (const kro::Common::SpawnFixEnemyInfo& entry : block.variation) {
        const kro::Common::EnemySetTable& set = SetAt(enemySetTables, entry.enemySetTableID);
        if (entry.count < 2) {
            items.emplace_back(entry.startTime, set, entry.tier, entry.isShowHPBar);
            continue;
        }
        const auto releases = static_cast<float>(entry.count);
        for (int k = 0; k < entry.count; ++k) {
            const float time =
                (floor.battleTime - entry.startTime) / releases * static_cast<float>(k) + entry.startTime;
            items.emplace_back(time, set, entry.tier, entry.isShowHPBar);
        }
    }
    // Latest first, so that pushing in this order leaves the earliest on top.
    // Releases due at the same time leave in schedule order (a fixed choice, so
    // that a seeded run repeats exactly): sort ascending keeping that order, then
    // turn the list round.
    std::stable_sort(items.begin(), items.end(), [](const SpawnQueueItem& a, const SpawnQueueItem& b) {
        return a.spawnTime < b.spawnTime;
    });
    std::reverse(items.begin(), items.end());
    for (SpawnQueueItem& item : items) item.spawnTime = floor.battleTime - item.spawnTime;
    return items;
}

}  // namespace kro::Battle
