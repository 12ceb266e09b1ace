/*
 * Builds small sets of runs by hand, writes each as a text line with RunLine or CrashedRunLine,
 * and checks what Summarise reads back from them. The summary then goes to SummaryTable for the
 * printed text, or a pair of summaries goes to Compare for a verdict per floor. Because the lines
 * are made by the real writer, a change to the line format has to keep writer and reader in step
 * for these tests to pass.
 */
#include <gtest/gtest.h>

#include "app/simulate/Comparison.h"
#include "app/simulate/RunJson.h"
#include "app/simulate/Summary.h"

namespace kro::simulate {
namespace {

bot::FloorRecord Floor(int number, bool cleared, float seconds, int money) {
    bot::FloorRecord floor;
    floor.floor = number;
    floor.cleared = cleared;
    floor.secondsSurvived = seconds;
    floor.money = money;
    floor.gems = 1;
    return floor;
}

// A run that cleared the floors before `diedOn` and failed there after `seconds`.
std::string RunDiedOn(int index, int diedOn, float seconds) {
    bot::RunRecord run;
    run.ended = true;
    // Cleared floors last 60 s and leave money of 100 times the floor number, while the last floor
    // leaves 10. With diedOn 3 the run holds 100, 200 and 10; with diedOn 1 the loop adds nothing.
    for (int floor = 1; floor < diedOn; ++floor) run.floors.push_back(Floor(floor, true, 60, 100 * floor));
    run.floors.push_back(Floor(diedOn, false, seconds, 10));
    // The second field is the seed, kept apart from the index so that a test can tell which of the
    // two is reported.
    return RunLine({index, 100U + static_cast<unsigned>(index), "average", index}, run);
}

TEST(Summary, CountsReachedAndClearedFloorsAndWhenRunsDied) {
    bot::RunRecord buyer;
    buyer.ended = true;
    buyer.upgrades = {{"MaxHP", 1, 4}, {"MaxHP", 2, 8}};
    buyer.floors.push_back(Floor(1, true, 45, 60));
    buyer.floors.back().visit.purchases = {{"Shotgun", 2, 300}, {"Handgun", 1, 100}, {"Shotgun", 1, 150}};
    buyer.floors.push_back(Floor(2, false, 12.5F, 20));
    const Summary summary = Summarise({RunDiedOn(0, 1, 30), RunDiedOn(1, 2, 40), RunDiedOn(2, 3, 50),
                                       RunLine({3, 103, "average", 3}, buyer),
                                       CrashedRunLine({4, 104, "average", 4}, "killed by signal 6")});
    // The crashed line counts as a run but not as a played one, so it adds nothing to the floor
    // counts below.
    EXPECT_EQ(summary.runs, 5);
    EXPECT_EQ(summary.crashed, 1);
    EXPECT_EQ(summary.PlayedRuns(), 4);
    EXPECT_EQ(summary.crashedSeeds, std::vector<std::string>{"104"});
    ASSERT_EQ(summary.floors.size(), 3U);
    // All four played runs reach floor 1 and run 0 dies there, leaving 3 clears. Of the three on
    // floor 2, run 2 alone clears it and goes on to floor 3.
    EXPECT_EQ(summary.floors[0].reached, 4);
    EXPECT_EQ(summary.floors[0].cleared, 3);
    EXPECT_EQ(summary.floors[1].reached, 3);
    EXPECT_EQ(summary.floors[1].cleared, 1);
    // Run 1 died at 40 s and the buyer at 12.5 s. Run 2 cleared this floor at 60 s, which must not
    // appear as a death time.
    EXPECT_EQ(summary.floors[1].deathSeconds.Counts(), (std::map<double, long long>{{12.5, 1}, {40, 1}}));
    EXPECT_EQ(summary.floors[2].reached, 1);
    // Money is taken from cleared and failed visits alike: 10 from run 0, 60 from the buyer and
    // 100 from each of runs 1 and 2.
    EXPECT_EQ(summary.floors[0].money.Counts(), (std::map<double, long long>{{10, 1}, {60, 1}, {100, 2}}));
    // Weapons by name over all tiers, the most bought first.
    ASSERT_EQ(summary.weaponPurchases.size(), 2U);
    // Purchases are counted per entry: the two Shotgun entries give 2, whatever their tiers and
    // prices.
    EXPECT_EQ(summary.weaponPurchases[0], (std::pair<std::string, int>{"Shotgun", 2}));
    EXPECT_EQ(summary.purchases, 3);
    EXPECT_EQ(summary.upgradeLevels.at("MaxHP"), (std::map<int, int>{{1, 1}, {2, 1}}));
}

TEST(Summary, TableShowsTheRatesIntervalsAndCrashedSeeds) {
    const std::string table = SummaryTable(Summarise(
        {RunDiedOn(0, 2, 30), RunDiedOn(1, 2, 34), CrashedRunLine({2, 7, "novice", 2}, "exit code 1")}));
    // The crashed run still contributes its bot name and its seed to the heading.
    EXPECT_NE(table.find("3 runs (bot average, novice), 0 stage clears, 1 crashed (seeds 7)"),
              std::string::npos)
        << table;
    // Floor 2: both runs died there, 0% with the Wilson interval of 0/2, median death at 32 s.
    EXPECT_NE(table.find("    2        2        0    0.0% (  0.0- 65.8)       32.0"), std::string::npos)
        << table;
}

TEST(Summary, RejectsALineThatIsNotARun) {
    // One line is JSON that lacks the rest of a run, the other is not JSON at all; the batch must
    // throw rather than give a summary.
    EXPECT_THROW((void)Summarise({"{\"run\":0}", "not json"}), std::runtime_error);
}

// Ten runs per side on one floor; cleared counts per case.
struct VerdictCase {
    int clearedA;
    int clearedB;
    const char* verdict;
};

// Runs that count as clearing die on floor 2, the others on floor 1, so floor 1 shows exactly
// `cleared` out of `of`.
std::vector<std::string> RunsClearing(int cleared, int of) {
    std::vector<std::string> lines;
    for (int i = 0; i < of; ++i) lines.push_back(i < cleared ? RunDiedOn(i, 2, 20) : RunDiedOn(i, 1, 20));
    return lines;
}

TEST(Comparison, VerdictFollowsTheIntervalOfTheDifference) {
    for (const VerdictCase& c :
         {VerdictCase{18, 4, "clearly harder"}, VerdictCase{4, 18, "clearly easier"},
          VerdictCase{10, 12, "no clear difference"}, VerdictCase{20, 20, "no clear difference"}}) {
        const std::vector<FloorComparison> rows =
            Compare(Summarise(RunsClearing(c.clearedA, 20)), Summarise(RunsClearing(c.clearedB, 20)));
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows[0].verdict, c.verdict) << c.clearedA << " against " << c.clearedB;
        // The difference is side B minus side A as a fraction: 18 against 4 of 20 gives -0.7, so a
        // negative value means harder.
        EXPECT_NEAR(rows[0].difference, (c.clearedB - c.clearedA) / 20.0, 1e-12);
        EXPECT_LE(rows[0].interval.low, rows[0].difference);
        EXPECT_GE(rows[0].interval.high, rows[0].difference);
    }
}

TEST(Comparison, AFloorOnlyOneSideReachedHasNoClearDifference) {
    // Each run of side B dies on floor 1, so floor 2 exists on side A alone. It still gets a row,
    // but with nothing to compare it must not claim a verdict.
    const std::vector<FloorComparison> rows =
        Compare(Summarise(RunsClearing(20, 20)), Summarise(RunsClearing(0, 20)));
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].verdict, "clearly harder");
    EXPECT_EQ(rows[1].reachedB, 0);
    EXPECT_EQ(rows[1].verdict, "no clear difference");
}

}  // namespace
}  // namespace kro::simulate
