// RunLines - runs.jsonl files as lines: read, merge, write.
//
// Merging keeps every line byte for byte and orders the lines by their run
// index, so the shards of a batch merge into the file the whole batch would
// have written. A run index met twice keeps its first line; the caller is
// told how many were dropped (shards given twice, or overlapping batches).
// The merge streams: files in run order, as the simulator writes them, are
// read a line at a time side by side, so its memory does not grow with the
// runs; only a file out of run order (shards joined with cat) is sorted in
// memory first.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kro::simulate {

using LineSink = std::function<void(const std::string& line)>;

// Hands the file's non-empty lines to `sink` in order; throws std::runtime_error when it cannot be read.
void ForEachLine(const std::filesystem::path& file, const LineSink& sink);
[[nodiscard]] std::vector<std::string> ReadLines(const std::filesystem::path& file);

// Hands the merged lines to `sink` in run order and returns how many duplicates were dropped. Throws
// std::runtime_error naming the file and line of a line that is not a run.
int MergeRunFiles(const std::vector<std::filesystem::path>& files, const LineSink& sink);

struct MergedRuns {
    std::vector<std::string> lines;
    int duplicates = 0;
};

[[nodiscard]] MergedRuns MergeRunFiles(const std::vector<std::filesystem::path>& files);

void WriteLines(const std::filesystem::path& file, const std::vector<std::string>& lines);

}  // namespace kro::simulate
