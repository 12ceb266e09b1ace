// RunLines - runs.jsonl files as lists of lines: read, merge, write.
//
// Merging keeps every line byte for byte and orders the lines by their run
// index, so the shards of a batch merge into the file the whole batch would
// have written. A run index met twice keeps its first line; the caller is
// told how many were dropped (shards given twice, or overlapping batches).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kro::simulate {

// The file's non-empty lines; throws std::runtime_error when it cannot be read.
[[nodiscard]] std::vector<std::string> ReadLines(const std::filesystem::path& file);

struct MergedRuns {
    std::vector<std::string> lines;
    int duplicates = 0;
};

// Throws std::runtime_error naming the file and line of a line that is not a run.
[[nodiscard]] MergedRuns MergeRunFiles(const std::vector<std::filesystem::path>& files);

void WriteLines(const std::filesystem::path& file, const std::vector<std::string>& lines);

}  // namespace kro::simulate
