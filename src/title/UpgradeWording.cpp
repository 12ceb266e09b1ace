/*
 * Reads the shop's wording table, finds a row by type name and fills the number into its effect
 * line.
 */
#include "title/UpgradeWording.h"

#include <algorithm>

#include "data/csv/CSVReader.h"

namespace kro::Title {

std::vector<UpgradeWording> ReadUpgradeWordings(std::string_view csv) {
    std::vector<UpgradeWording> wordings;
    const Tessel::Common::CSVRows rows = Tessel::Common::CSVReader::LoadCSV(csv);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].size() < 3 || rows[i][0].empty()) continue;
        wordings.push_back({rows[i][0], rows[i][1], rows[i][2]});
    }
    return wordings;
}

std::string FillEffect(std::string_view effect, std::string_view value) {
    constexpr std::string_view kValue = "{value}";
    std::string filled(effect);
    for (std::size_t at = filled.find(kValue); at != std::string::npos; at = filled.find(kValue, at)) {
        if (value.empty()) return {};
        filled.replace(at, kValue.size(), value);
        // Searching on after the inserted text keeps a value that itself contains the marker from
        // being replaced forever.
        at += value.size();
    }
    return filled;
}

// The result points into the list and is valid only while the list is unchanged; duplicates give
// the first.
const UpgradeWording* FindWording(const std::vector<UpgradeWording>& wordings, std::string_view typeName) {
    const auto found = std::ranges::find(wordings, typeName, &UpgradeWording::typeName);
    return found != wordings.end() ? &*found : nullptr;
}

}  // namespace kro::Title
