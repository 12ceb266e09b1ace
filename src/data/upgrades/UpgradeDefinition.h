// UpgradeDefinition - the level table of one permanent upgrade: the highest
// level and the gem price of each next level (entry i: from level i to i + 1).
#pragma once

#include <vector>

namespace Tessel::Common {

struct UpgradeDefinition {
    int maxLevel = 0;
    std::vector<int> requireOfNextLevel;
};

}  // namespace Tessel::Common
