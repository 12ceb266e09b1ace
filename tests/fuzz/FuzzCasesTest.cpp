/*
 * Replays the stored fuzz inputs through their targets as ordinary tests, and checks that folders
 * and targets match. Inputs lie under a kind folder and then a folder named after the target, and
 * that name is the link between the two.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "fuzz/targets/FuzzTargets.h"

namespace {

const std::filesystem::path kFuzzDir = KRO_FUZZ_DIR;

std::vector<std::uint8_t> Bytes(const std::filesystem::path& file) {
    // Binary mode and the stream buffer iterators keep each byte as it is, with no newline
    // translation or skipped blanks. A file that can't be opened gives an empty input.
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

std::set<std::string> FolderNames(const std::filesystem::path& folder) {
    std::set<std::string> names;
    // A missing folder counts as empty, since iterating over it would throw.
    if (!std::filesystem::exists(folder)) return names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_directory()) names.insert(entry.path().filename().string());
    }
    return names;
}

// A crash here is a fault the fuzzer once found (regressions/) or a seed that no longer parses safely.
TEST(FuzzCases, EverySeedAndEveryKeptCrashRunsCleanThroughItsTarget) {
    for (const kro::fuzz::FuzzTarget& target : kro::fuzz::AllTargets()) {
        for (const char* kind : {"corpus", "regressions"}) {
            const auto folder = kFuzzDir / kind / target.name;
            // A target may have no kept crashes; a missing seed folder is reported by the next
            // test.
            if (!std::filesystem::exists(folder)) continue;
            for (const auto& entry : std::filesystem::directory_iterator(folder)) {
                SCOPED_TRACE(entry.path().string());
                const std::vector<std::uint8_t> input = Bytes(entry.path());
                // There is nothing to compare: the input passes if the target returns.
                target(input);
            }
        }
    }
}

TEST(FuzzCases, EachTargetHasSeedsAndEveryFolderHasATarget) {
    std::set<std::string> targets;
    for (const kro::fuzz::FuzzTarget& target : kro::fuzz::AllTargets()) {
        targets.emplace(target.name);
        const auto seeds = kFuzzDir / "corpus" / target.name;
        EXPECT_TRUE(std::filesystem::exists(seeds) && !std::filesystem::is_empty(seeds)) << target.name;
    }
    // Equality works both ways, so a seed folder without a target fails too. Kept crashes need
    // only be a subset.
    EXPECT_EQ(FolderNames(kFuzzDir / "corpus"), targets) << "a program is built per seed folder";
    for (const std::string& kept : FolderNames(kFuzzDir / "regressions")) {
        EXPECT_TRUE(targets.contains(kept)) << "crash cases of no target: " << kept;
    }
}

}  // namespace
