#include "app/simulate/RunLines.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace kro::simulate {

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

MergedRuns MergeRunFiles(const std::vector<std::filesystem::path>& files) {
    std::map<long long, std::string> byRun;
    MergedRuns merged;
    for (const std::filesystem::path& file : files) {
        int number = 0;
        for (std::string& line : ReadLines(file)) {
            ++number;
            const nlohmann::json run = nlohmann::json::parse(line, nullptr, false);
            if (!run.is_object() || !run.contains("run") || !run["run"].is_number_integer()) {
                throw std::runtime_error(file.string() + ":" + std::to_string(number) + " is not a run line");
            }
            if (!byRun.emplace(run["run"].get<long long>(), std::move(line)).second) ++merged.duplicates;
        }
    }
    for (auto& [run, line] : byRun) merged.lines.push_back(std::move(line));
    return merged;
}

void WriteLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    std::ofstream out(file, std::ios::trunc);
    for (const std::string& line : lines) out << line << '\n';
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace kro::simulate
