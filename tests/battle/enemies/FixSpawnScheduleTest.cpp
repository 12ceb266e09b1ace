/*
 * Checks how a floor's fixed spawn entries become a stack of timed releases. FloorWith builds a
 * floor with one block of entries, BuildFixSpawnStack turns the chosen block into queue items, and
 * ReleaseTimes walks the stack from back to front, turning each threshold of the counting-down
 * clock back into seconds since the start. The back of the vector is the top of the stack, so the
 * right times stored in the wrong order still fail.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "battle/enemies/SpawnQueueItem.h"

namespace kro::Battle {
namespace {

using kro::Common::EnemySetTable;
using kro::Common::FloorData;
using kro::Common::SpawnFixEnemyInfo;
using kro::Common::SpawnVariationBlock;

// The entries land in block index 0, the index most tests pass as the last argument of
// BuildFixSpawnStack.
FloorData FloorWith(float battleTime, std::vector<SpawnFixEnemyInfo> entries) {
    FloorData floor;
    floor.battleTime = battleTime;
    floor.fixSpawnVeriations.emplace_back(1);
    floor.fixSpawnVeriations.back().variation = std::move(entries);
    return floor;
}

const std::vector<EnemySetTable> kSets{{"single", 0, 1, 1.0F}, {"pack", 1, 5, 2.0F}};

// Start times (seconds after the floor began) in the order the stack releases them.
std::vector<float> ReleaseTimes(const FloorData& floor, const std::vector<SpawnQueueItem>& stack) {
    std::vector<float> times;
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        times.push_back(floor.battleTime - it->spawnTime);
    return times;
}

TEST(FixSpawnSchedule, RepeatedEntrySpreadsFromItsStartTowardsTheFloorEnd) {
    // The 60 s left after the start at 10 s are divided by the count of 4, so releases lie 15 s
    // apart and the last comes at 55 s, not at the floor's end.
    const FloorData floor = FloorWith(70.0F, {SpawnFixEnemyInfo(10.0F, 4, 2, 1, true)});
    const auto stack = BuildFixSpawnStack(floor, kSets, 0);
    EXPECT_EQ(ReleaseTimes(floor, stack), (std::vector<float>{10.0F, 25.0F, 40.0F, 55.0F}));
    for (const SpawnQueueItem& item : stack) {
        EXPECT_EQ(item.tier, 2);
        EXPECT_TRUE(item.isShowHPBar);
        EXPECT_EQ(item.enemySetTable.setName, "pack");
    }
}

TEST(FixSpawnSchedule, CountOfZeroOrOneReleasesOnceAtTheStartTime) {
    for (const int count : {0, 1}) {
        // A count of 0 must not divide by zero or drop the entry; it gives one release at 60 - 12
        // = 48 on the clock, as a count of 1 does.
        const FloorData floor = FloorWith(60.0F, {SpawnFixEnemyInfo(12.0F, count, 0, 0, false)});
        const auto stack = BuildFixSpawnStack(floor, kSets, 0);
        ASSERT_EQ(stack.size(), 1U) << "count " << count;
        EXPECT_FLOAT_EQ(stack.back().spawnTime, 48.0F) << "threshold of the counting-down clock";
    }
}

TEST(FixSpawnSchedule, EarliestReleaseIsOnTopAndEqualTimesLeaveInScheduleOrder) {
    const FloorData floor =
        FloorWith(60.0F, {SpawnFixEnemyInfo(30.0F, 1, 0, 0, false), SpawnFixEnemyInfo(5.0F, 1, 1, 1, false),
                          SpawnFixEnemyInfo(5.0F, 1, 2, 0, false)});
    const auto stack = BuildFixSpawnStack(floor, kSets, 0);
    EXPECT_EQ(ReleaseTimes(floor, stack), (std::vector<float>{5.0F, 5.0F, 30.0F}));
    // Of the two entries at 5 s, tier 1 is listed first, so it must sit at the back and leave
    // before tier 2.
    EXPECT_EQ(stack[2].tier, 1);
    EXPECT_EQ(stack[1].tier, 2);
}

TEST(FixSpawnSchedule, UsesOnlyTheChosenBlock) {
    FloorData floor = FloorWith(60.0F, {SpawnFixEnemyInfo(1.0F, 1, 0, 0, false)});
    floor.fixSpawnVeriations.emplace_back(2);
    floor.fixSpawnVeriations.back().variation = {SpawnFixEnemyInfo(2.0F, 3, 0, 0, false)};
    EXPECT_EQ(BuildFixSpawnStack(floor, kSets, 1).size(), 3U);
    EXPECT_EQ(BuildFixSpawnStack(floor, kSets, 0).size(), 1U);
}

TEST(FixSpawnSchedule, EntryNamingAMissingSetIsRefused) {
    const FloorData floor = FloorWith(60.0F, {SpawnFixEnemyInfo(1.0F, 1, 0, 7, false)});
    EXPECT_THROW((void)BuildFixSpawnStack(floor, kSets, 0), std::out_of_range);
}

}  // namespace
}  // namespace kro::Battle
