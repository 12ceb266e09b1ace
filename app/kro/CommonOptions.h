// Flags shared by kro's subcommands: --seed, --data-dir, --frames, --quiet.
#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <string>

namespace kro::app {

struct CommonOptions {
    std::uint64_t seed = 1;
    std::string dataDir;      // empty: the platform default
    std::int64_t frames = 0;  // 0: no frame limit of its own
    bool quiet = false;
};

// Refuses an empty --data-dir, which would otherwise quietly mean the default folder.
inline const CLI::Validator kNonEmptyFolder(
    [](const std::string& value) {
        return value.empty() ? std::string("the folder name is empty") : std::string();
    },
    "FOLDER");

void AddCommonOptions(CLI::App& command, CommonOptions& options);
// Seeds the random source, points the data directory, quiets plain log lines if asked.
void ApplyCommonOptions(const CommonOptions& options);

}  // namespace kro::app
