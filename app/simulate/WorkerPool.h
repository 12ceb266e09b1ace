// WorkerPool - plays a batch's campaigns in worker processes of our own program.
//
// The game keeps process-wide state (the singleton, registries, the random
// source), so runs never share a process: each campaign is one
// `kro simulate-worker` started with fork/exec on a fresh data directory
// under a temporary folder that is removed afterwards. At most `jobs` workers
// run at once; the progress bar counts the lines they have written so far.
// A worker that dies (a signal, an error exit, or fewer lines than runs) is
// reported on stderr with the seed of its first unfinished run and the end of
// its log; its finished runs count, its unfinished ones get a "crashed" line. A worker that writes no
// line for `runTimeout` of wall-clock time is stuck (inside a frame, where the game-time limit cannot
// see it): it is killed and reported the same way. Lines go to the sink grouped by campaign in the
// order given, whatever order the workers finished in, each campaign's as soon as those before it
// are in: only the campaigns that finished early wait in memory.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kro::simulate {

struct Campaign {
    int index = 0;     // the campaign's number in the whole batch
    int firstRun = 0;  // the batch index of its first run
    int runs = 1;
    std::uint64_t firstSeed = 1;
};

// A whole run takes a few seconds of wall-clock time on a loaded machine; this is far beyond that, and
// far enough to let a sanitizer's build finish its runs.
inline constexpr double kDefaultRunTimeout = 300.0;

struct PoolOptions {
    std::filesystem::path program;  // our own executable
    std::string bot = "average";
    int floors = 0;  // 0: whole runs
    int jobs = 1;
    std::filesystem::path assets;  // empty: the program's own sheets
    std::chrono::duration<double> runTimeout{kDefaultRunTimeout};
};

// Hands `sink` one line per run, in run order; returns the number of crashed runs.
int PlayCampaigns(const std::vector<Campaign>& campaigns, const PoolOptions& options,
                  const std::function<void(const std::string& line)>& sink);

}  // namespace kro::simulate
