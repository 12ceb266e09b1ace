/*
 * Runs each campaign in a child process and passes the resulting lines on in the order the
 * campaigns were given. PlayCampaigns is a single-threaded loop: it fills free job slots through
 * Start, reaps one ended worker at a time, and while none has ended it polls the workers' files
 * for progress and for workers that have gone quiet. A worker reports back through its exit status
 * and its folder, which holds runs.jsonl and the log. Collect turns these into one line per run,
 * and lines that come in ahead of their turn wait in a map keyed by position.
 */
#include "app/simulate/WorkerPool.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <system_error>
#include <thread>

#include "app/simulate/ProgressBar.h"
#include "app/simulate/RunJson.h"
#include "app/simulate/RunLines.h"

namespace kro::simulate {
namespace {

namespace fs = std::filesystem;

constexpr int kCrashesDescribed = 5;
// A finished worker is replaced within a few milliseconds, so no core idles between runs; the files the
// progress bar and the stuck-worker check read are looked at less often.
constexpr std::chrono::milliseconds kReapInterval{5};
constexpr std::chrono::milliseconds kPollInterval{100};

using Clock = std::chrono::steady_clock;

// One live worker, kept under its pid in PlayCampaigns. The campaign pointer refers to the
// caller's vector, which outlives the loop; timedOut records that the pool itself sent the kill,
// which the exit status alone cannot tell.
struct Running {
    const Campaign* campaign = nullptr;
    fs::path folder;
    int linesSeen = 0;
    Clock::time_point lastLine = Clock::now();  // when the worker last wrote a line, or started
    bool timedOut = false;
};

fs::path MakeTemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "kro-simulate-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable string, and it makes a folder with
    // a new name, so batches running at once do not share one.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
    }
    return pattern;
}

// The first entry doubles as the path to execute. LinesWritten and Collect read the same
// runs.jsonl under the folder, so the name must change in all places together.
std::vector<std::string> WorkerArguments(const Campaign& campaign, const PoolOptions& options,
                                         const fs::path& folder) {
    std::vector<std::string> arguments{options.program.string(),
                                       "simulate-worker",
                                       "--seed",
                                       std::to_string(campaign.firstSeed),
                                       "--first-run",
                                       std::to_string(campaign.firstRun),
                                       "--runs",
                                       std::to_string(campaign.runs),
                                       "--campaign",
                                       std::to_string(campaign.index),
                                       "--floors",
                                       std::to_string(options.floors),
                                       "--bot",
                                       options.bot,
                                       "--data-dir",
                                       (folder / "data").string(),
                                       "--record",
                                       (folder / "runs.jsonl").string()};
    return arguments;
}

pid_t Start(const Campaign& campaign, const PoolOptions& options, const fs::path& folder) {
    fs::create_directories(folder / "data");
    // The argument strings and the log path are built before the fork, so the child finds them
    // ready in its copy of the memory.
    const std::vector<std::string> arguments = WorkerArguments(campaign, options, folder);
    const std::string log = (folder / "log.txt").string();
    const pid_t pid = fork();
    if (pid < 0) throw std::system_error(errno, std::generic_category(), "cannot start a worker");
    if (pid > 0) return pid;
    // The child. The parent runs one thread, so the C library is safe to use here until exec.
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // Output goes to the log from here on, stderr included, since LastLines quotes its end when
    // the worker dies.
    std::FILE* out = std::freopen(log.c_str(), "w", stdout);
    if (out != nullptr) dup2(fileno(stdout), STDERR_FILENO);
    // Set after the fork, so it does not touch the parent's environment; with no path given the
    // inherited environment stays as it is.
    if (!options.assets.empty()) setenv("KRO_ASSETS", options.assets.c_str(), 1);
    execv(argv[0], argv.data());
    // Reached only when exec fails. _exit skips the exit handlers and other cleanup inherited from
    // the parent, which are the parent's to run.
    _exit(127);
}

std::string HowItEnded(const Running& running, int status, const PoolOptions& options) {
    // Tested first: the pool's own SIGKILL would otherwise read as an ordinary death by signal.
    if (running.timedOut) {
        return "killed after " + std::to_string(static_cast<long long>(options.runTimeout.count())) +
               " s without finishing a run (--run-timeout)";
    }
    if (WIFSIGNALED(status)) {
        return "killed by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) +
               ")";
    }
    return "exit code " + std::to_string(WEXITSTATUS(status));
}

std::string LastLines(const fs::path& file, std::size_t count) {
    std::ifstream in(file);
    std::deque<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
        if (lines.size() > count) lines.pop_front();
    }
    std::string text;
    for (const std::string& line : lines) text += "\n    " + line;
    return text;
}

// Counts line ends, so a line still being written does not count yet, and a file the worker has
// not created gives 0.
int LinesWritten(const fs::path& file) {
    std::ifstream in(file);
    return static_cast<int>(
        std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n'));
}

// The campaign's lines, padded with crash lines for the runs its worker did not finish.
std::vector<std::string> Collect(const Running& running, int status, const PoolOptions& options,
                                 int& crashedRuns) {
    const Campaign& campaign = *running.campaign;
    std::vector<std::string> lines = ReadLines(running.folder / "runs.jsonl");
    const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (clean && static_cast<int>(lines.size()) == campaign.runs) return lines;
    // Lines beyond the campaign's runs are cut. The lines kept are taken as its first runs in
    // order, so with firstRun 0, firstSeed 100, 5 runs and 3 lines, runs 3 and 4 get crash lines
    // with seeds 103 and 104.
    const int finished = std::min(static_cast<int>(lines.size()), campaign.runs);
    lines.resize(static_cast<std::size_t>(finished));
    // A clean exit with runs missing: a run hit the game-time limit, and the save it left is mid-run.
    const std::string how = clean ? "stopped early, a run did not end within the game-time limit"
                                  : HowItEnded(running, status, options);
    const std::uint64_t seed = campaign.firstSeed + static_cast<std::uint64_t>(finished);
    // Sheets that every worker refuses would print one message per campaign: the first few say it all.
    if (crashedRuns < kCrashesDescribed) {
        std::cerr << "\nsimulate: the worker of run " << campaign.firstRun + finished << " (seed " << seed
                  << ") died, " << how << "; " << campaign.runs - finished
                  << " run(s) of its campaign are lost. The end of its log:"
                  << LastLines(running.folder / "log.txt", 5) << std::endl;
    } else if (crashedRuns == kCrashesDescribed) {
        std::cerr << "\nsimulate: more workers died; their runs are marked \"crashed\" in runs.jsonl"
                  << std::endl;
    }
    for (int run = finished; run < campaign.runs; ++run) {
        const RunIdentity identity{campaign.firstRun + run,
                                   campaign.firstSeed + static_cast<std::uint64_t>(run), options.bot,
                                   campaign.index};
        lines.push_back(CrashedRunLine(identity, how));
        ++crashedRuns;
    }
    return lines;
}

}  // namespace

int PlayCampaigns(const std::vector<Campaign>& campaigns, const PoolOptions& options,
                  const std::function<void(const std::string& line)>& sink) {
    int totalRuns = 0;
    for (const Campaign& campaign : campaigns) totalRuns += campaign.runs;
    ProgressBar progress(totalRuns, stderr);
    const fs::path root = MakeTemporaryFolder();
    std::map<pid_t, Running> running;
    std::map<int, std::vector<std::string>> finished;  // by campaign position
    // Keyed by address, because the order handed to the sink is the place in the vector, not
    // Campaign::index.
    std::map<const Campaign*, int> positions;
    int crashedRuns = 0;
    int handedOn = 0;  // the campaigns whose lines went to the sink
    int done = 0;
    std::size_t next = 0;
    Clock::time_point lastPoll = Clock::now();
    progress.Update(0);
    while (next < campaigns.size() || !running.empty()) {
        while (next < campaigns.size() && static_cast<int>(running.size()) < std::max(options.jobs, 1)) {
            const Campaign& campaign = campaigns[next];
            // The index names the folder, so it must be unique among the campaigns given, or two
            // workers would share files.
            const fs::path folder = root / ("campaign-" + std::to_string(campaign.index));
            running[Start(campaign, options, folder)] = Running{&campaign, folder};
            positions[&campaign] = static_cast<int>(next);
            ++next;
        }
        int status = 0;
        // Waits for whichever child ends first; WNOHANG returns 0 at once while workers run and
        // none has ended, which leaves time for the poll below.
        const pid_t pid = waitpid(-1, &status, WNOHANG);
        if (pid == 0) {
            std::this_thread::sleep_for(kReapInterval);
            const Clock::time_point now = Clock::now();
            if (now - lastPoll < kPollInterval) continue;
            lastPoll = now;
            // Runs finish inside long campaigns too: the bar counts the lines their workers wrote so far.
            int partial = 0;
            for (auto& [worker, campaign] : running) {
                const int lines = LinesWritten(campaign.folder / "runs.jsonl");
                partial += lines;
                if (lines != campaign.linesSeen) {
                    campaign.linesSeen = lines;
                    campaign.lastLine = now;
                } else if (!campaign.timedOut && now - campaign.lastLine > options.runTimeout) {
                    // The entry stays in the map: waitpid reports the killed worker like any
                    // other, and the flag prevents a second kill until then.
                    campaign.timedOut = true;
                    kill(worker, SIGKILL);
                }
            }
            progress.Update(done + partial);
            continue;
        }
        if (pid < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "lost track of the workers");
        }
        const auto found = running.find(pid);
        if (found == running.end()) continue;
        finished[positions[found->second.campaign]] = Collect(found->second, status, options, crashedRuns);
        // Every campaign whose predecessors are all in goes on to the sink.
        while (!finished.empty() && finished.begin()->first == handedOn) {
            // If the campaigns end in the order 2, 0, 1, then 2 waits, 0 goes out at once, and 1
            // goes out followed by 2.
            for (const std::string& line : finished.begin()->second) sink(line);
            finished.erase(finished.begin());
            ++handedOn;
        }
        // The whole campaign counts as done, crashed runs too; erasing the entry below keeps its
        // lines out of the next partial sum. The erase comes last because it invalidates found.
        done += found->second.campaign->runs;
        fs::remove_all(found->second.folder);
        running.erase(found);
        progress.Update(done);
    }
    progress.Finish(done);
    fs::remove_all(root);
    return crashedRuns;
}

}  // namespace kro::simulate
