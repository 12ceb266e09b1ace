// kro simulate as a designer runs it: the real program, its worker processes and its files.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/simulate/Comparison.h"
#include "app/simulate/RunLines.h"
#include "support/TempDir.h"

namespace kro::app {
namespace {

namespace fs = std::filesystem;

// What one run of the program left behind. An exitCode of -1 means that the shell did not exit
// normally, so it matches no expected code.
struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Doubles every number of the sheet's column, whatever its position.
void DoubleColumn(const fs::path& sheet, const std::string& name) {
    std::vector<std::string> rows = simulate::ReadLines(sheet);
    std::size_t column = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::vector<std::string> cells;
        std::stringstream stream(rows[r]);
        for (std::string cell; std::getline(stream, cell, ',');) cells.push_back(cell);
        if (r == 0) {
            // A name that is not found gives cells.size(), which the assertion catches. It returns
            // from this function only, before the sheet is written, so the file stays as it was.
            column = static_cast<std::size_t>(std::find(cells.begin(), cells.end(), name) - cells.begin());
            ASSERT_LT(column, cells.size()) << sheet << " has no column " << name;
            continue;
        }
        // A cell of 30 becomes 60. The column has to hold whole numbers: stoi throws on text, and
        // at throws on a row too short to reach the column.
        cells.at(column) = std::to_string(2 * std::stoi(cells.at(column)));
        rows[r].clear();
        for (std::size_t i = 0; i < cells.size(); ++i) rows[r] += (i > 0 ? "," : "") + cells[i];
    }
    simulate::WriteLines(sheet, rows);
}

// What the bot did in the backpack over all floors of the lines.
struct BackpackActions {
    int purchases = 0;
    int sales = 0;
    int parks = 0;
    int rerolls = 0;
    // A visit is one floor entry, so floors with 2 and 3 purchases give 5 purchases in all and 3
    // here.
    int mostPurchasesOnAVisit = 0;
};

// Purchases and sales are lists whose lengths are counted, while parks and rerolls are stored as
// numbers. A member missing from a line makes at throw, so a changed line format cannot pass as a
// count of zero.
BackpackActions ActionsOf(const std::vector<std::string>& lines) {
    BackpackActions actions;
    for (const std::string& line : lines) {
        const nlohmann::json run = nlohmann::json::parse(line);
        for (const nlohmann::json& floor : run.at("floors")) {
            const int purchases = static_cast<int>(floor.at("purchases").size());
            actions.purchases += purchases;
            actions.sales += static_cast<int>(floor.at("sales").size());
            actions.parks += floor.at("parks").get<int>();
            actions.rerolls += floor.at("rerolls").get<int>();
            actions.mostPurchasesOnAVisit = std::max(actions.mostPurchasesOnAVisit, purchases);
        }
    }
    return actions;
}

// Gives each test its own folder and runs the real program in it through the shell, so relative
// names such as "--out one" end up there and At finds them. Tests then take the exit code and
// printed text from Outcome and the runs from runs.jsonl.
class SimulateCommand : public ::testing::Test {
protected:
    // Runs `kro simulate <arguments>` in the test's folder, with `environment` ("NAME=value ...") before it.
    Outcome Simulate(const std::string& arguments, const std::string& environment = "") {
        // Each call overwrites these two files, so their text is read into the Outcome before
        // returning.
        const fs::path out = folder.Path() / "stdout.txt";
        const fs::path err = folder.Path() / "stderr.txt";
        // KRO_PROGRAM is a macro for a string literal and joins its neighbours at compile time.
        // Paths are in single quotes to survive spaces, while the arguments are left bare so that
        // the shell splits them. With && nothing runs if the cd fails.
        const std::string command = "cd '" + folder.Path().string() + "' && " + environment +
                                    " '" KRO_PROGRAM "' simulate " + arguments + " >'" + out.string() +
                                    "' 2>'" + err.string() + "'";
        const int status = std::system(command.c_str());
        // The call to system returns a wait status, not an exit code, and WEXITSTATUS has a
        // meaning only when WIFEXITED holds.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
    }

    [[nodiscard]] fs::path At(const std::string& name) const { return folder.Path() / name; }

    // Inside kro::app the name testing means kro::testing, which is why GoogleTest's own names are
    // written with a leading ::.
    testing::TempDir folder;
};

TEST_F(SimulateCommand, SameSeedsGiveTheSameFileWithOneAndWithFourJobs) {
    // Whole runs in campaigns of two, so the title's purchases between runs are part of what must repeat.
    // Seeds whose first runs earn the gems for an upgrade and sell a weapon with the game as it stands.
    const std::string batch = "--runs 4 --campaign 2 --seed 1148 --bot expert";
    ASSERT_EQ(Simulate(batch + " --jobs 1 --out one").exitCode, 0);
    const Outcome four = Simulate(batch + " --jobs 4 --out four");
    ASSERT_EQ(four.exitCode, 0) << four.err;
    const std::vector<std::string> lines = simulate::ReadLines(At("one/runs.jsonl"));
    ASSERT_EQ(lines.size(), 4U);
    // Compared as bytes, so neither the order in which four workers finish nor the job count
    // itself may show in the file.
    EXPECT_EQ(ReadFile(At("one/runs.jsonl")), ReadFile(At("four/runs.jsonl")));
    EXPECT_NE(lines[0].find("\"run\":0,\"seed\":1148,\"bot\":\"expert\",\"campaign\":0"), std::string::npos);
    // Seeds count up with the run, 1148 + 3 = 1151, and campaigns hold two runs each, so run 3 is
    // in campaign 1.
    EXPECT_NE(lines[3].find("\"run\":3,\"seed\":1151,\"bot\":\"expert\",\"campaign\":1"), std::string::npos);
    EXPECT_NE(four.out.find("4 runs (bot expert)"), std::string::npos) << four.out;
    // A campaign's first run starts from a fresh data directory with no gems; the runs after it shop first.
    const auto upgrades = [&](std::size_t run) {
        return nlohmann::json::parse(lines[run]).at("upgrades").size();
    };
    // Runs 0 and 2 open the two campaigns, and runs 1 and 3 follow them. It is enough if one of
    // the later two has bought something.
    EXPECT_EQ(upgrades(0) + upgrades(2), 0U);
    EXPECT_GT(upgrades(1) + upgrades(3), 0U) << "no upgrade was bought between the runs of a campaign";
    // The expert buys, rerolls and sells what a higher tier replaced here; it parks only when the grid is
    // cramped, which the backpack pilot's own tests set up.
    const BackpackActions actions = ActionsOf(lines);
    EXPECT_GT(actions.purchases, 0);
    EXPECT_GT(actions.sales, 0);
    EXPECT_GT(actions.rerolls, 0);
}

TEST_F(SimulateCommand, TheNoviceBuysAtMostOneWeaponAVisitAndNeverRerollsOrTrades) {
    const Outcome outcome = Simulate("--runs 6 --floors 3 --bot novice --jobs 6 --out novice");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    const BackpackActions actions = ActionsOf(simulate::ReadLines(At("novice/runs.jsonl")));
    EXPECT_GT(actions.purchases, 0);
    // Exactly 1: a visit with two purchases breaks the limit, and no purchase at all would leave
    // it untried.
    EXPECT_EQ(actions.mostPurchasesOnAVisit, 1);
    EXPECT_EQ(actions.rerolls, 0);
    EXPECT_EQ(actions.sales + actions.parks, 0);
}

TEST_F(SimulateCommand, ThreeShardsMergedAreTheUnshardedFile) {
    const std::string batch = "--runs 6 --floors 2 --seed 11 --jobs 3";
    ASSERT_EQ(Simulate(batch + " --out whole").exitCode, 0);
    std::string shards;
    for (int shard = 0; shard < 3; ++shard) {
        const std::string name = "shard" + std::to_string(shard);
        ASSERT_EQ(Simulate(batch + " --shard " + std::to_string(shard) + "/3 --out " + name).exitCode, 0);
        // Six runs over three shards leave two in each.
        EXPECT_EQ(simulate::ReadLines(At(name + "/runs.jsonl")).size(), 2U) << name;
        shards += " " + name + "/runs.jsonl";
    }
    const Outcome report = Simulate("report" + shards + " --out merged");
    ASSERT_EQ(report.exitCode, 0) << report.err;
    EXPECT_EQ(ReadFile(At("merged/runs.jsonl")), ReadFile(At("whole/runs.jsonl")));
    EXPECT_TRUE(fs::exists(At("merged/index.html")));
    // The report read a line at a time may be drawn again into the folder of the file it reads.
    ASSERT_EQ(Simulate("report merged/runs.jsonl --out merged").exitCode, 0);
    // The input is also the output here, so its runs must be neither lost nor doubled.
    EXPECT_EQ(ReadFile(At("merged/runs.jsonl")), ReadFile(At("whole/runs.jsonl")));
}

TEST_F(SimulateCommand, DoubledEnemyHitPointsClearTheFirstFloorClearlyLessOften) {
    // The sheet is changed in a copy, so the shipped assets stay as they are for the other batch
    // and the other tests.
    fs::copy(KRO_ASSETS_DIR, At("tough"), fs::copy_options::recursive);
    DoubleColumn(At("tough/master/enemies.csv"), "HitPoints");

    // The first floor alone, by the player it is hard for: the average bot clears it nearly always.
    const std::string batch = "--runs 60 --floors 1 --bot novice --jobs 6";
    ASSERT_EQ(Simulate(batch + " --out shipped").exitCode, 0);
    ASSERT_EQ(Simulate(batch + " --assets tough --out tough-runs").exitCode, 0);
    const simulate::Summary shipped = simulate::Summarise(simulate::ReadLines(At("shipped/runs.jsonl")));
    const simulate::Summary tough = simulate::Summarise(simulate::ReadLines(At("tough-runs/runs.jsonl")));
    // The order matters: shipped is A and tough is B, and the verdict speaks of B as seen from A.
    const std::vector<simulate::FloorComparison> rows = simulate::Compare(shipped, tough);
    ASSERT_FALSE(rows.empty());
    // A run starts on floor 1, so all 60 reach it in either batch, however hard it is.
    EXPECT_EQ(rows[0].reachedA, 60);
    EXPECT_EQ(rows[0].reachedB, 60);
    EXPECT_EQ(rows[0].verdict, "clearly harder") << rows[0].rateA << " against " << rows[0].rateB;
    const Outcome compare = Simulate("compare shipped/runs.jsonl tough-runs/runs.jsonl");
    ASSERT_EQ(compare.exitCode, 0);
    EXPECT_NE(compare.out.find("clearly harder"), std::string::npos) << compare.out;
}

TEST_F(SimulateCommand, ACrashedWorkerIsReportedWithItsSeedAndTheOtherRunsCount) {
    // The variable picks the worker by its seed. Seeds start at 1 here, so seed 3 is run 2, and
    // signal 6 is SIGABRT.
    const Outcome outcome =
        Simulate("--runs 4 --floors 1 --seed 1 --jobs 2 --out crash", "KRO_SIMULATE_CRASH_SEED=3");
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_NE(outcome.err.find("the worker of run 2 (seed 3) died, killed by signal 6"), std::string::npos)
        << outcome.err;
    const std::vector<std::string> lines = simulate::ReadLines(At("crash/runs.jsonl"));
    // The crashed run keeps a line of its own, marked as crashed, so the file still has one for
    // each run.
    ASSERT_EQ(lines.size(), 4U);
    for (std::size_t run = 0; run < lines.size(); ++run) {
        EXPECT_EQ(lines[run].find("\"result\":\"crashed\"") != std::string::npos, run == 2) << lines[run];
    }
    EXPECT_NE(outcome.out.find("4 runs (bot average), 0 stage clears, 1 crashed (seeds 3)"),
              std::string::npos);
    // The crashed run does not count as having reached the floor, hence 3 and not 4.
    EXPECT_NE(outcome.out.find("    1        3"), std::string::npos) << "three runs reached floor 1\n"
                                                                     << outcome.out;
}

TEST_F(SimulateCommand, AStuckWorkerIsKilledAfterTheRunTimeoutAndTheOtherRunsCount) {
    // Seed 2 is run 1. Its worker hangs until the limit of 20 s, so this test takes at least that
    // long; three jobs give each run its own worker.
    const Outcome outcome = Simulate("--runs 3 --floors 1 --seed 1 --jobs 3 --run-timeout 20 --out stuck",
                                     "KRO_SIMULATE_HANG_SEED=2");
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_NE(
        outcome.err.find("the worker of run 1 (seed 2) died, killed after 20 s without finishing a run"),
        std::string::npos)
        << outcome.err;
    const std::vector<std::string> lines = simulate::ReadLines(At("stuck/runs.jsonl"));
    ASSERT_EQ(lines.size(), 3U);
    for (std::size_t run = 0; run < lines.size(); ++run) {
        EXPECT_EQ(lines[run].find("\"result\":\"crashed\"") != std::string::npos, run == 1) << lines[run];
    }
    EXPECT_NE(outcome.out.find("1 crashed (seeds 2)"), std::string::npos) << outcome.out;
}

struct RefusedCase {
    const char* arguments;
    const char* message;
};

TEST_F(SimulateCommand, RefusesArgumentsItCannotHonourAndSaysWhatToDo) {
    // Shards count from 0, so the last of three is 2/3 and 3/3 is already out of range.
    for (const RefusedCase& c : {RefusedCase{"--runs 2 --shard 3/3", "--shard takes I/N with 0 <= I < N"},
                                 RefusedCase{"--runs 2 --shard half", "--shard takes I/N"},
                                 RefusedCase{"--runs 2 --floors 1 --campaign 2", "use --campaign 1"},
                                 RefusedCase{"--runs 2 --assets nowhere", "has no master/ folder"}}) {
        const Outcome outcome = Simulate(c.arguments);
        // Refused arguments exit with 1, whereas a batch that lost a worker exits with 2.
        EXPECT_EQ(outcome.exitCode, 1) << c.arguments;
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << c.arguments << ": " << outcome.err;
    }
}

}  // namespace
}  // namespace kro::app
