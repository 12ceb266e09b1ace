/*
 * Selection works on indices only: ReticleCount sets the target and ChooseReticles moves indices
 * from a remaining list to a chosen one, so none is picked twice.
 */
#include "backpack/unlock/ReticleChoice.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"

namespace kro::BackPack {

int ReticleCount(int candidateCount) {
    // 8 candidates give 5.33, cut to 5; 9 give 6, the first count above the minimum.
    const auto twoThirds = static_cast<int>(std::floor(static_cast<float>(candidateCount) * 0.6666667F));
    return std::max(5, twoThirds);
}

std::vector<int> ChooseReticles(std::span<const int> unlockedNeighbours) {
    std::vector<int> remaining;
    remaining.reserve(unlockedNeighbours.size());
    for (std::size_t i = 0; i < unlockedNeighbours.size(); ++i) remaining.push_back(static_cast<int>(i));

    std::vector<int> chosen;
    const int wanted = ReticleCount(static_cast<int>(unlockedNeighbours.size()));
    // The second condition ends the loop when fewer candidates exist than wanted.
    while (static_cast<int>(chosen.size()) < wanted && !remaining.empty()) {
        // Counts {1, 2, 1, 3, 1, 1} want 5: indices 1 and 3 go first, then three random others.
        auto pick = std::find_if(remaining.begin(), remaining.end(),
                                 [&](int candidate) { return unlockedNeighbours[candidate] > 1; });
        if (pick == remaining.end()) {
            pick = remaining.begin() + platform::Random::Range(0, static_cast<int>(remaining.size()));
        }
        chosen.push_back(*pick);
        remaining.erase(pick);
    }
    return chosen;
}

}  // namespace kro::BackPack
