// kro simulate - the balance simulator: many seeded whole runs, then a report.
//
//   kro simulate --runs N [--seed S] [--jobs J] [--campaign K] [--bot B] [--assets DIR]
//                [--out DIR] [--shard I/N] [--floors F] [--run-timeout SECONDS]
//   kro simulate report FILE... [--out DIR]
//   kro simulate compare A B
//
// Run i of a batch has the seed S + i; runs are grouped into campaigns of K
// consecutive runs that share one data directory, so the title's upgrade
// purchases between them carry over as they do for a player. A shard I/N
// plays the campaigns whose index is I modulo N. runs.jsonl (in --out, else
// the current folder) is ordered by run, so it is the same bytes whatever
// --jobs is, and shards merged by `report` give the file of the whole batch.
// Exit code 0; 1 for bad arguments or unreadable files; 2 when runs crashed
// (the report still counts the others).
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/kro/Commands.h"
#include "app/simulate/Comparison.h"
#include "app/simulate/ReportFolder.h"
#include "app/simulate/RunLines.h"
#include "app/simulate/Summary.h"
#include "app/simulate/WorkerPool.h"
#include "content/bot/BotProfile.h"

namespace kro::app {
namespace {

namespace fs = std::filesystem;

struct SimulateOptions {
    int runs = 100;
    std::uint64_t seed = 1;
    int jobs = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    int campaign = 1;
    int floors = 0;
    double runTimeout = simulate::kDefaultRunTimeout;
    std::string bot = "average";
    std::string assets;
    std::string out;
    std::string shard;
    std::vector<std::string> reportFiles;
    std::string reportOut;
    std::string compareA;
    std::string compareB;
};

SimulateOptions options;
CLI::App* reportCommand = nullptr;
CLI::App* compareCommand = nullptr;

struct Shard {
    int index = 0;
    int count = 1;
};

std::optional<Shard> ParseShard(const std::string& text) {
    if (text.empty()) return Shard{};
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) return std::nullopt;
    try {
        const Shard shard{std::stoi(text.substr(0, slash)), std::stoi(text.substr(slash + 1))};
        if (shard.count < 1 || shard.index < 0 || shard.index >= shard.count) return std::nullopt;
        return shard;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void Attach(CLI::App& app) {
    CLI::App* command = app.add_subcommand(
        "simulate", "Play many seeded runs with the bot in worker processes and report the balance");
    command->add_option("--runs", options.runs, "Whole runs to play")->check(CLI::PositiveNumber);
    command->add_option("--seed", options.seed, "Seed of the first run; run i has seed + i");
    command->add_option("--jobs", options.jobs, "Worker processes at once (default: the machine's cores)")
        ->check(CLI::PositiveNumber);
    command
        ->add_option("--campaign", options.campaign,
                     "Runs per data directory, with the title's upgrade purchases between them")
        ->check(CLI::PositiveNumber);
    command->add_option("--bot", options.bot, "Kind of player: novice, average or expert")
        ->check(CLI::IsMember({"novice", "average", "expert"}));
    command->add_option("--assets", options.assets,
                        "Folder of the game's data to play with (holding master/*.csv, like assets/)");
    command->add_option("--out", options.out, "Folder for runs.jsonl, the plots and index.html");
    command->add_option("--shard", options.shard, "Play only the campaigns I, I+N, I+2N, ... (I/N)");
    command
        ->add_option(
            "--floors", options.floors,
            "Stop each run after this many floors (quick looks at the first floors; campaign 1 only)")
        ->check(CLI::NonNegativeNumber);
    command
        ->add_option("--run-timeout", options.runTimeout,
                     "Wall-clock seconds a worker may spend on one run before it is killed as stuck")
        ->check(CLI::PositiveNumber);

    reportCommand = command->add_subcommand("report", "Merge runs.jsonl files (shards) and report on them");
    reportCommand->add_option("files", options.reportFiles, "runs.jsonl files")
        ->required()
        ->check(CLI::ExistingFile);
    reportCommand->add_option("--out", options.reportOut,
                              "Folder for the merged runs.jsonl, the plots and index.html");

    compareCommand =
        command->add_subcommand("compare", "Clear rates per floor of two result sets side by side");
    compareCommand->add_option("a", options.compareA, "runs.jsonl of the reference")
        ->required()
        ->check(CLI::ExistingFile);
    compareCommand->add_option("b", options.compareB, "runs.jsonl of the change")
        ->required()
        ->check(CLI::ExistingFile);
}

int Report(const simulate::Summary& summary, const std::string& out) {
    std::cout << simulate::SummaryTable(summary);
    if (out.empty()) return 0;
    fs::create_directories(out);
    simulate::WriteReportFolder(summary, out);
    std::cerr << "simulate: report in " << (fs::path(out) / "index.html").string() << std::endl;
    return 0;
}

// Merges the files a line at a time into the summary and, with --out, the merged runs.jsonl. The merged
// file is written aside and moved in at the end: it may replace one of the files being read.
int MergeAndReport() {
    const std::vector<fs::path> files(options.reportFiles.begin(), options.reportFiles.end());
    const fs::path merged = fs::path(options.reportOut) / "runs.jsonl";
    const fs::path partial = fs::path(options.reportOut) / "runs.jsonl.part";
    std::ofstream out;
    if (!options.reportOut.empty()) {
        fs::create_directories(options.reportOut);
        out.open(partial, std::ios::trunc);
        if (!out) throw std::runtime_error("cannot write " + partial.string());
    }
    simulate::SummaryBuilder builder;
    const int duplicates = simulate::MergeRunFiles(files, [&](const std::string& line) {
        builder.Add(line);
        if (out.is_open()) out << line << '\n';
    });
    if (out.is_open()) {
        out.close();
        if (!out) throw std::runtime_error("cannot write " + partial.string());
        fs::rename(partial, merged);
    }
    if (duplicates > 0) {
        std::cerr << "simulate: " << duplicates << " run(s) appeared twice; the first was kept" << std::endl;
    }
    return Report(builder.Finish(), options.reportOut);
}

simulate::Summary SummariseFile(const fs::path& file) {
    simulate::SummaryBuilder builder;
    simulate::ForEachLine(file, [&](const std::string& line) { builder.Add(line); });
    return builder.Finish();
}

int RunBatch() {
    const std::optional<Shard> shard = ParseShard(options.shard);
    if (!shard) {
        std::cerr << "simulate: --shard takes I/N with 0 <= I < N, e.g. --shard 0/4" << std::endl;
        return 1;
    }
    if (options.floors > 0 && options.campaign > 1) {
        std::cerr << "simulate: --floors stops runs midway, so a campaign cannot go on: use --campaign 1"
                  << std::endl;
        return 1;
    }
    if (!options.assets.empty() && !fs::is_directory(fs::path(options.assets) / "master")) {
        std::cerr << "simulate: " << options.assets
                  << " has no master/ folder of sheets (copy assets/ and edit it)" << std::endl;
        return 1;
    }
    std::vector<simulate::Campaign> campaigns;
    for (int first = 0, index = 0; first < options.runs; first += options.campaign, ++index) {
        if (index % shard->count != shard->index) continue;
        campaigns.push_back({index, first, std::min(options.campaign, options.runs - first),
                             options.seed + static_cast<std::uint64_t>(first)});
    }
    simulate::PoolOptions pool{.program = fs::read_symlink("/proc/self/exe"),
                               .bot = options.bot,
                               .floors = options.floors,
                               .jobs = options.jobs,
                               .assets = options.assets.empty() ? fs::path() : fs::absolute(options.assets),
                               .runTimeout = std::chrono::duration<double>(options.runTimeout)};
    const fs::path runsFile = (options.out.empty() ? fs::path(".") : fs::path(options.out)) / "runs.jsonl";
    if (!options.out.empty()) fs::create_directories(options.out);
    std::ofstream runs(runsFile, std::ios::trunc);
    if (!runs) throw std::runtime_error("cannot write " + runsFile.string());
    simulate::SummaryBuilder builder;
    const int crashedRuns = simulate::PlayCampaigns(campaigns, pool, [&](const std::string& line) {
        runs << line << '\n';
        builder.Add(line);
    });
    runs.close();
    if (!runs) throw std::runtime_error("cannot write " + runsFile.string());
    std::cerr << "simulate: wrote " << runsFile.string() << std::endl;
    Report(builder.Finish(), options.out);
    if (crashedRuns > 0) {
        std::cerr << "simulate: " << crashedRuns << " run(s) crashed; they are marked \"crashed\" in "
                  << runsFile.string() << std::endl;
        return 2;
    }
    return 0;
}

int Run() {
    try {
        if (reportCommand->parsed()) return MergeAndReport();
        if (compareCommand->parsed()) {
            std::cout << simulate::ComparisonTable(SummariseFile(options.compareA),
                                                   SummariseFile(options.compareB));
            return 0;
        }
        return RunBatch();
    } catch (const std::exception& error) {
        std::cerr << "simulate: " << error.what() << std::endl;
        return 1;
    }
}

CommandRegistration registration{"simulate", Attach, Run};

}  // namespace
}  // namespace kro::app
