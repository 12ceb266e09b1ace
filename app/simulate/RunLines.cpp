/*
 * Reads and writes files of run lines and merges several of them into one sequence with rising run
 * indexes. For the merge each file gets a RunSource that holds its next line as head;
 * MergeRunFiles takes the lowest head, passes it on or counts it as a duplicate, and advances that
 * source. Files already in order are streamed, the others are sorted in memory. JSON is parsed
 * just to find the run index, and the line's text goes on unchanged.
 */
#include "app/simulate/RunLines.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

namespace kro::simulate {
namespace {

namespace fs = std::filesystem;

struct RunLine {
    long long run = 0;
    std::string text;
};

long long RunIndexOf(const std::string& line, const fs::path& file, int number) {
    // With exceptions switched off, broken JSON yields a value that is not an object, so it ends
    // in the same error as a missing index.
    const nlohmann::json run = nlohmann::json::parse(line, nullptr, false);
    if (!run.is_object() || !run.contains("run") || !run["run"].is_number_integer()) {
        throw std::runtime_error(file.string() + ":" + std::to_string(number) + " is not a run line");
    }
    return run["run"].get<long long>();
}

std::ifstream Open(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return in;
}

// Equal neighbours are allowed: 3, 5, 5 is in order, 3, 9, 5 is not.
bool InRunOrder(const fs::path& file) {
    std::ifstream in = Open(file);
    int number = 0;
    std::optional<long long> last;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.empty()) continue;
        const long long run = RunIndexOf(line, file, number);
        if (last && run < *last) return false;
        last = run;
    }
    return true;
}

// One file's lines in run order: read as it goes, or sorted in memory when the file is out of order.
class RunSource {
public:
    explicit RunSource(const fs::path& file) : file(file), inMemory(!InRunOrder(file)), in(Open(file)) {
        if (inMemory) {
            for (std::string line; std::getline(in, line);) Keep(std::move(line));
            // Stable, so of several lines with the same index the one that stood first in the file
            // stays first.
            std::stable_sort(sorted.begin(), sorted.end(),
                             [](const RunLine& a, const RunLine& b) { return a.run < b.run; });
        }
        Advance();
    }

    [[nodiscard]] const std::optional<RunLine>& Head() const noexcept { return head; }

    // An empty head afterwards means the source is used up. References obtained through Head must
    // not be used after this call.
    void Advance() {
        head.reset();
        if (inMemory) {
            if (next < sorted.size()) head = std::move(sorted[next++]);
            return;
        }
        for (std::string line; std::getline(in, line);) {
            ++number;
            if (line.empty()) continue;
            // Braces evaluate from left to right, so the index is read before the line is moved
            // away.
            head = RunLine{RunIndexOf(line, file, number), std::move(line)};
            return;
        }
    }

private:
    void Keep(std::string line) {
        ++number;
        if (!line.empty()) sorted.push_back({RunIndexOf(line, file, number), std::move(line)});
    }

    // The declaration order counts: inMemory is worked out from file through a stream of its own,
    // and in then starts at the first line.
    fs::path file;
    bool inMemory;
    std::ifstream in;
    int number = 0;
    std::vector<RunLine> sorted;
    std::size_t next = 0;
    std::optional<RunLine> head;
};

}  // namespace

void ForEachLine(const fs::path& file, const LineSink& sink) {
    std::ifstream in = Open(file);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) sink(line);
    }
}

std::vector<std::string> ReadLines(const fs::path& file) {
    std::vector<std::string> lines;
    ForEachLine(file, [&](const std::string& line) { lines.push_back(line); });
    return lines;
}

int MergeRunFiles(const std::vector<fs::path>& files, const LineSink& sink) {
    std::vector<std::unique_ptr<RunSource>> sources;
    // Building a source parses all non-empty lines of its file, so a bad line in one of them
    // throws before the sink has received anything.
    for (const fs::path& file : files) sources.push_back(std::make_unique<RunSource>(file));
    int duplicates = 0;
    std::optional<long long> last;
    for (;;) {
        // The lowest run index next; of equal ones the earlier file's, so the first given is kept.
        RunSource* lowest = nullptr;
        for (const auto& source : sources) {
            if (source->Head() && (lowest == nullptr || source->Head()->run < lowest->Head()->run))
                lowest = source.get();
        }
        if (lowest == nullptr) return duplicates;
        const RunLine& line = *lowest->Head();
        // Files with runs 1, 3 and 1, 2 give 1, 2, 3 and one duplicate. Before the first line last
        // is empty and equals no index.
        if (last == line.run) {
            ++duplicates;
        } else {
            sink(line.text);
            last = line.run;
        }
        // Comes after the last use of line, which refers into the head replaced here.
        lowest->Advance();
    }
}

MergedRuns MergeRunFiles(const std::vector<fs::path>& files) {
    MergedRuns merged;
    merged.duplicates = MergeRunFiles(files, [&](const std::string& line) { merged.lines.push_back(line); });
    return merged;
}

// Replaces what the file held, and ends each line with a line break, the last one included.
void WriteLines(const fs::path& file, const std::vector<std::string>& lines) {
    std::ofstream out(file, std::ios::trunc);
    for (const std::string& line : lines) out << line << '\n';
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace kro::simulate
