// Summary - what a batch of runs says about the balance, floor by floor.
//
// Built from runs.jsonl lines, one at a time: a summary keeps counts and
// distributions, never the lines, so a merge of a million runs can feed it.
// A floor is "reached" by every run with a row for it and "cleared" by those
// whose row says so; crashed runs are counted apart and enter no rate. Money
// and gems are per floor played; the seconds of death are those of the runs
// that failed on the floor. Weapons are counted by name over all purchases;
// upgrades by name and level.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/simulate/Stats.h"

namespace kro::simulate {

struct FloorSummary {
    int floor = 0;
    int reached = 0;
    int cleared = 0;
    Distribution deathSeconds;  // of the runs that failed here
    Distribution money;         // earned on the floor, one value per run that played it
    Distribution gems;

    [[nodiscard]] double ClearRate() const noexcept { return reached > 0 ? double(cleared) / reached : 0.0; }
    [[nodiscard]] Interval ClearInterval() const { return WilsonInterval(cleared, reached); }
};

struct Summary {
    // Enough seeds to replay a few; a batch that crashed wholesale has one cause, not a thousand.
    static constexpr std::size_t kCrashedSeedsKept = 20;

    int runs = 0;  // lines read, crashed ones too
    int crashed = 0;
    int stageClears = 0;
    std::vector<std::string> crashedSeeds;                     // the first kCrashedSeedsKept
    std::vector<std::string> bots;                             // the bots that played, in order of appearance
    std::vector<FloorSummary> floors;                          // floor 1 first
    std::vector<std::pair<std::string, int>> weaponPurchases;  // most bought first, then by name
    int purchases = 0;
    std::map<std::string, std::map<int, int>> upgradeLevels;  // type name -> level -> purchases

    [[nodiscard]] int PlayedRuns() const noexcept { return runs - crashed; }
};

class SummaryBuilder {
public:
    // Throws std::runtime_error for a line that is not a run.
    void Add(const std::string& line);
    [[nodiscard]] Summary Finish();

private:
    Summary summary;
    std::map<std::string, int> weapons;  // purchases by name
};

// Throws std::runtime_error for a line that is not a run.
[[nodiscard]] Summary Summarise(const std::vector<std::string>& lines);

// The table for a terminal: runs, per floor reached, cleared with its interval, median seconds of death,
// money and gems (median and quartiles), the ten most bought weapons and the upgrades by level.
[[nodiscard]] std::string SummaryTable(const Summary& summary);

}  // namespace kro::simulate
