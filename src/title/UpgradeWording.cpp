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

const UpgradeWording* FindWording(const std::vector<UpgradeWording>& wordings, std::string_view typeName) {
    const auto found = std::ranges::find(wordings, typeName, &UpgradeWording::typeName);
    return found != wordings.end() ? &*found : nullptr;
}

}  // namespace kro::Title
